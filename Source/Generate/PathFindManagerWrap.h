#pragma once
// The scripts' view of the path-finding facade.

namespace Lua {
class LuaRegistrar;
}

class PathFindManagerWrap {
public:
    static void Register(Lua::LuaRegistrar& R);
};
