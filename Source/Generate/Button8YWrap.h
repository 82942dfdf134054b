#pragma once
// The scripts' view of Button8Y.

namespace Lua {
class LuaRegistrar;
}

class Button8YWrap {
public:
    static void Register(Lua::LuaRegistrar& R);
};
