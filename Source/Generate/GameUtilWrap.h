#pragma once
// The scripts' view of GameUtil.

namespace Lua {
class LuaRegistrar;
}

class GameUtilWrap {
public:
    static void Register(Lua::LuaRegistrar& R);
};
