#pragma once
// The scripts' view of the engine's scene object (a global).

namespace Lua {
class LuaState;
}

class Engine_GameObjectWrap {
public:
    static void Register(Lua::LuaState& L);
};
