#pragma once
// The scripts' view of Empty4Raycast.

namespace Lua {
class LuaRegistrar;
}

class Empty4RaycastWrap {
public:
    static void Register(Lua::LuaRegistrar& R);
};
