#pragma once
// Script folders and the two switches of the Lua hosts. Not visible to the scripts. The folders
// are computed from the engine's paths once those are known (StaticInit).

#include "Lua/LuaState.h"

#include <string>

class LuaConst {
public:
    static std::string luaDir;
    static std::string bindingLuaDir;
    static std::string osDir;
    static std::string luaResDir;
    static std::string zbsDir;
    // The runtime reads these switches when it makes a state and loads chunks.
    static inline bool& openLuaSocket = Lua::LuaState::openLuaSocket;
    static inline bool& openLuaDebugger = Lua::LuaState::openLuaDebugger;

    // Sets the folders, each from those before it, the way first use does on a device: the
    // player calls it once it has set the engine's paths.
    static void StaticInit();
};
