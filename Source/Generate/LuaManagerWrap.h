#pragma once
// The scripts' view of the main-scene host.

namespace Lua {
class LuaRegistrar;
}

class LuaManagerWrap {
public:
    static void Register(Lua::LuaRegistrar& R);
};
