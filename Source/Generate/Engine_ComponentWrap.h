#pragma once
// The scripts' view of the engine's component base.

namespace Lua {
class LuaState;
}

class Engine_ComponentWrap {
public:
    static void Register(Lua::LuaState& L);
};
