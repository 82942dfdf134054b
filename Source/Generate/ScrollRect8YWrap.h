#pragma once
// The scripts' view of ScrollRect8Y.

namespace Lua {
class LuaRegistrar;
}

class ScrollRect8YWrap {
public:
    static void Register(Lua::LuaRegistrar& R);
};
