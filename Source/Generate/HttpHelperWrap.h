#pragma once
// The scripts' view of the certificate-policy component.

namespace Lua {
class LuaState;
}

class HttpHelperWrap {
public:
    static void Register(Lua::LuaState& L);
};
