#pragma once
// The scripts' view of MouseState.

namespace Lua {
class LuaRegistrar;
}

class MouseStateWrap {
public:
    static void Register(Lua::LuaRegistrar& R);
};
