#pragma once
// The scripts' view of the waypoint graph.

namespace Lua {
class LuaRegistrar;
}

class ZQPathWrap {
public:
    static void Register(Lua::LuaRegistrar& R);
};
