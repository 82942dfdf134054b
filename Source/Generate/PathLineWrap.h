#pragma once
// The scripts' view of a line of the waypoint graph.

namespace Lua {
class LuaRegistrar;
}

class PathLineWrap {
public:
    static void Register(Lua::LuaRegistrar& R);
};
