/*
 * Registers the zip packing, unpacking and listing calls so that scripts may leave out trailing
 * arguments. The constants in the unnamed namespace supply what is left out, and each shorter form
 * wraps the same C++ function as the full one.
 */
#include "Source/Generate/ZipUtilWrap.h"

#include "Lua/LuaArray.h"
#include "Lua/LuaDelegate.h"
#include "Lua/LuaRegistrar.h"
#include "Scr/Mode/AsyncArgs.h"
#include "Scr/Mode/ZipUtil.h"

#include <optional>

using Lua::Default;

namespace {

// The default of a callback argument left out: none.
struct None {
    // Converts to whatever type the parameter has, so kNone can stand for different callback
    // types; T() gives an empty value for a type such as std::function.
    template <class T>
    constexpr operator T() const
    {
        return T();
    }
};
constexpr None kNone;
constexpr auto kNoPasswd = std::nullopt;
// Used as a template argument below, so kDefaultLevel must remain a compile-time constant.
constexpr int kLevel = ZipUtil::kDefaultLevel;

} // namespace

void ZipUtilWrap::Register(Lua::LuaRegistrar& R)
{
    auto c = R.Class<ZipUtil>("ZipUtil");
    // One form per argument count: the arguments left out take their defaults.
    c.Function<Default<&ZipUtil::PackFileAsync, kLevel, kNoPasswd>, Default<&ZipUtil::PackFileAsync, kNoPasswd>,
        &ZipUtil::PackFileAsync>("PackFileAsync");
    // The values fill the last parameters, in order. The first form leaves out four (two
    // callbacks, level, password), the next three, down to the full call with none, which makes
    // five forms.
    c.Function<Default<&ZipUtil::PackFile, kNone, kNone, kLevel, kNoPasswd>,
        Default<&ZipUtil::PackFile, kNone, kLevel, kNoPasswd>, Default<&ZipUtil::PackFile, kLevel, kNoPasswd>,
        Default<&ZipUtil::PackFile, kNoPasswd>, &ZipUtil::PackFile>("PackFile");
    c.Function<Default<&ZipUtil::PackDirectoryAsync, kLevel, kNoPasswd>,
        Default<&ZipUtil::PackDirectoryAsync, kNoPasswd>, &ZipUtil::PackDirectoryAsync>("PackDirectoryAsync");
    c.Function<Default<&ZipUtil::PackDirectory, kNone, kNone, kLevel, kNoPasswd>,
        Default<&ZipUtil::PackDirectory, kNone, kLevel, kNoPasswd>, Default<&ZipUtil::PackDirectory, kLevel, kNoPasswd>,
        Default<&ZipUtil::PackDirectory, kNoPasswd>, &ZipUtil::PackDirectory>("PackDirectory");
    c.Function<Default<&ZipUtil::UnpackFileAsync, kNoPasswd>, &ZipUtil::UnpackFileAsync>("UnpackFileAsync");
    // Unpacking has no level to fill in, so the shortest form leaves out three arguments: two
    // callbacks and the password.
    c.Function<Default<&ZipUtil::UnpackFile, kNone, kNone, kNoPasswd>, Default<&ZipUtil::UnpackFile, kNone, kNoPasswd>,
        Default<&ZipUtil::UnpackFile, kNoPasswd>, &ZipUtil::UnpackFile>("UnpackFile");
    c.Function<Default<&ZipUtil::GetFileList, kNone, kNoPasswd>, Default<&ZipUtil::GetFileList, kNoPasswd>,
        &ZipUtil::GetFileList>("GetFileList");
    c.Constructor<ZipUtil()>();
    c.ToString();
}
