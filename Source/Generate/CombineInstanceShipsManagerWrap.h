#pragma once
// The scripts' view of CombineInstanceShipsManager.

namespace Lua {
class LuaRegistrar;
}

class CombineInstanceShipsManagerWrap {
public:
    static void Register(Lua::LuaRegistrar& R);
};
