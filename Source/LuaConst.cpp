/*
 * Fills the script folder strings from the engine's data paths, in a fixed order, since zbsDir
 * builds on luaResDir and luaResDir on osDir; they stay empty until then.
 */
#include "Source/LuaConst.h"

#include "Engine/Application.h"

std::string LuaConst::luaDir;
std::string LuaConst::bindingLuaDir;
std::string LuaConst::osDir;
std::string LuaConst::luaResDir;
std::string LuaConst::zbsDir;

namespace {

// The binding package's own folder name inside the application data folder.
constexpr const char* kBindingFolder = "/Runtime";

} // namespace

void LuaConst::StaticInit()
{
    luaDir = Engine::Application::dataPath() + "/Lua";
    bindingLuaDir = Engine::Application::dataPath() + kBindingFolder + "/Lua";
    osDir = "Android";
    luaResDir = Engine::Application::persistentDataPath() + "/" + osDir + "/Lua";
    zbsDir = luaResDir + "/mobdebug/";
    // Both names are references, so these writes set LuaState's own flags.
    openLuaSocket = true;
    openLuaDebugger = true;
}
