#pragma once
// The scripts' view of the engine's scripted-component base.

namespace Lua {
class LuaState;
}

class Engine_MonoBehaviourWrap {
public:
    static void Register(Lua::LuaState& L);
};
