#pragma once
// The scripts' view of GameUtil.

namespace Lua {
class LuaState;
}

class GameUtilWrap {
public:
    static void Register(Lua::LuaState& L);
};
