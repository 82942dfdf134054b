#include "Lua/LuaFileLoaderBase.h"

#include <filesystem>
#include <fstream>
#include <iterator>

namespace Lua {

namespace {

LuaFileLoaderBase* gInstance = nullptr;
std::unique_ptr<LuaFileLoaderBase> gInstalled;

} // namespace

std::string LuaFileLoaderBase::Substitute(std::string pattern, const std::string& name)
{
    for (size_t at = pattern.find('?'); at != std::string::npos; at = pattern.find('?', at + name.size()))
        pattern.replace(at, 1, name);
    return pattern;
}

std::string LuaFileLoaderBase::WithoutExtension(const std::string& fileName)
{
    constexpr std::string_view ext = ".lua";
    if (fileName.size() >= ext.size() && fileName.compare(fileName.size() - ext.size(), ext.size(), ext) == 0)
        return fileName.substr(0, fileName.size() - ext.size());
    return fileName;
}

Engine::ByteArray ReadAllBytes(const std::string& path)
{
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) return nullptr;
    std::ifstream in(path, std::ios::binary);
    if (!in) return nullptr;
    auto bytes =
        std::make_shared<std::vector<uint8_t>>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return bytes;
}

LuaFileLoaderBase::LuaFileLoaderBase()
{
    gInstance = this;
}

LuaFileLoaderBase::~LuaFileLoaderBase()
{
    if (gInstance == this) gInstance = nullptr;
}

LuaFileLoaderBase* LuaFileLoaderBase::Instance()
{
    return gInstance;
}

void LuaFileLoaderBase::Install(std::unique_ptr<LuaFileLoaderBase> loader)
{
    LuaFileLoaderBase* keep = loader.get();
    gInstalled = std::move(loader);
    gInstance = keep;
}

void LuaFileLoaderBase::AddSearchPath(std::string pattern)
{
    searchPaths_.push_back(std::move(pattern));
}

bool LuaFileLoaderBase::IsRooted(const std::string& path)
{
    return std::filesystem::path(path).is_absolute();
}

std::string LuaFileLoaderBase::WithExtension(const std::string& fileName)
{
    return WithoutExtension(fileName) == fileName ? fileName + ".lua" : fileName;
}

std::optional<std::string> LuaFileLoaderBase::Locate(const std::string& fileName) const
{
    std::string name = WithExtension(fileName);
    std::error_code ec;
    if (IsRooted(name)) return std::filesystem::is_regular_file(name, ec) ? std::optional(name) : std::nullopt;
    std::string bare = WithoutExtension(name);
    for (const auto& pattern : searchPaths_) {
        std::string path = Substitute(pattern, bare);
        if (std::filesystem::is_regular_file(path, ec)) return path;
    }
    return std::nullopt;
}

std::string LuaFileLoaderBase::FindFile(const std::string& fileName)
{
    return Locate(fileName).value_or(WithExtension(fileName));
}

std::string LuaFileLoaderBase::ModulePath(const std::string& fileName) const
{
    return WithExtension(fileName);
}

Engine::ByteArray LuaFileLoaderBase::ReadFile(const std::string& fileName)
{
    auto path = Locate(fileName);
    return path ? ReadAllBytes(*path) : nullptr;
}

std::string LuaFileLoaderBase::FindFileError(const std::string& fileName)
{
    if (IsRooted(fileName)) return fileName;
    std::string bare = WithoutExtension(fileName);
    std::string text;
    for (const auto& pattern : searchPaths_)
        text += "\n\tno file '" + Substitute(pattern, bare) + "'";
    return text;
}

} // namespace Lua
