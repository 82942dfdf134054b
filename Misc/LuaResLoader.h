#pragma once
// The script loader of every Lua state: scripts are loose files under the script folder,
// unscrambled in place when Config.LuaEncrypt is set. Only the folder is searched.

#include "Lua/LuaFileLoaderBase.h"

#include <string>

class LuaResLoader : public Lua::LuaFileLoaderBase {
public:
    static constexpr const char* kFileNotExists = "File Not Exists!path:";

    LuaResLoader();

    Engine::ByteArray ReadFile(const std::string& fileName) override;
    std::string FindFileError(const std::string& fileName) override;
    std::string FindFile(const std::string& fileName) override;
};
