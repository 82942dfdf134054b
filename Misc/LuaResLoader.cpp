/*
 * Maps a script name to a path under LuaConst::luaResDir, reads the whole file and unscrambles it
 * when Config::LuaEncrypt is set. ReadFile gets its path from FindFile; FindFileError separately
 * builds the text listing the places for a script that was not found.
 */
#include "Misc/LuaResLoader.h"

#include "Lua/LuaException.h"
#include "Scr/Mode/Const/Config.h"
#include "Scr/Mode/EncryptUtil.h"
#include "Source/LuaConst.h"
#include "SeashellConfig.h"

LuaResLoader::LuaResLoader()
{
    beZip = false;
}

// Only composes the path and does not test that the file exists; a rooted name bypasses the script
// folder.
std::string LuaResLoader::FindFile(const std::string& fileName)
{
    std::string name = WithExtension(fileName);
    if (IsRooted(name)) return name;
    return LuaConst::luaResDir + "/" + name;
}

Engine::ByteArray LuaResLoader::ReadFile(const std::string& fileName)
{
    std::string path = FindFile(fileName);
    // One look at the file: a missing one reads as none.
    Engine::ByteArray bytes = Lua::ReadAllBytes(path);
    if (!bytes) throw Lua::LuaException(kFileNotExists + path);
    if (Config::LuaEncrypt) EncryptUtil::Decrypt(bytes, BuildConfig::kScriptScrambleKey);
    return bytes;
}

std::string LuaResLoader::FindFileError(const std::string& fileName)
{
    if (IsRooted(fileName)) return fileName;
    // The extension comes off first because the lines below append ".lua" themselves; "main.lua"
    // would otherwise be listed as "main.lua.lua".
    std::string name = WithoutExtension(fileName);
    std::string text;
    for (const auto& pattern : SearchPaths())
        text += "\n\tno file '" + pattern + "'";
    text += "\n\tno file './Resources/" + name + ".lua'";
    text += "\n\tno file '" + LuaConst::luaResDir + "/" + name + ".lua'";
    return Substitute(text, name);
}
