#include "Misc/LuaResLoader.h"

#include "Lua/LuaException.h"
#include "Scr/Mode/Const/Config.h"
#include "Scr/Mode/EncryptUtil.h"
#include "Source/LuaConst.h"
#include "SeashellConfig.h"

#include <filesystem>

namespace {

bool EndsWith(const std::string& text, std::string_view tail)
{
    return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

void ReplaceAll(std::string& text, char from, const std::string& to)
{
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, 1, to);
}

} // namespace

LuaResLoader::LuaResLoader()
{
    beZip = false;
}

std::string LuaResLoader::FindFile(const std::string& fileName)
{
    std::string name = EndsWith(fileName, ".lua") ? fileName : fileName + ".lua";
    if (IsRooted(name)) return name;
    return LuaConst::luaResDir + "/" + name;
}

Engine::ByteArray LuaResLoader::ReadFile(const std::string& fileName)
{
    std::string path = FindFile(fileName);
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) throw Lua::LuaException(kFileNotExists + path);
    Engine::ByteArray bytes = Lua::ReadAllBytes(path);
    if (!bytes) throw Lua::LuaException(kFileNotExists + path);
    if (Config::LuaEncrypt) EncryptUtil::Decrypt(bytes, BuildConfig::kScriptScrambleKey);
    return bytes;
}

std::string LuaResLoader::FindFileError(const std::string& fileName)
{
    if (IsRooted(fileName)) return fileName;
    std::string name = EndsWith(fileName, ".lua") ? fileName.substr(0, fileName.size() - 4) : fileName;
    std::string text;
    for (const auto& pattern : SearchPaths())
        text += "\n\tno file '" + pattern + "'";
    text += "\n\tno file './Resources/" + name + ".lua'";
    text += "\n\tno file '" + LuaConst::luaResDir + "/" + name + ".lua'";
    ReplaceAll(text, '?', name);
    return text;
}
