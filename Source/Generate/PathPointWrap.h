#pragma once
// The scripts' view of a waypoint.

namespace Lua {
class LuaRegistrar;
}

class PathPointWrap {
public:
    static void Register(Lua::LuaRegistrar& R);
};
