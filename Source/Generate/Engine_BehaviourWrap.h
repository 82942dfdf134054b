#pragma once
// The scripts' view of the engine's switchable component.

namespace Lua {
class LuaState;
}

class Engine_BehaviourWrap {
public:
    static void Register(Lua::LuaState& L);
};
