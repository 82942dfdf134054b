#pragma once
// The scripts' view of Text8Y.

namespace Lua {
class LuaRegistrar;
}

class Text8YWrap {
public:
    static void Register(Lua::LuaRegistrar& R);
};
