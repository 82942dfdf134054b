#pragma once
// The scripts' view of the certificate-policy component.

namespace Lua {
class LuaRegistrar;
}

class HttpHelperWrap {
public:
    static void Register(Lua::LuaRegistrar& R);
};
