#pragma once
// The script face of the login scene's host.

namespace Lua {
class LuaRegistrar;
}

class LoginManagerWrap {
public:
    static void Register(Lua::LuaRegistrar& R);
};
