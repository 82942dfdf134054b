#pragma once
// The scripts' view of the main-scene host.

namespace Lua {
class LuaState;
}

class LuaManagerWrap {
public:
    static void Register(Lua::LuaState& L);
};
