#pragma once
// The scripts' view of a cell position.

namespace Lua {
class LuaRegistrar;
}

class PointWrap {
public:
    static void Register(Lua::LuaRegistrar& R);
};
