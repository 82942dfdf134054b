#pragma once
// The scripts' view of ZQSocket.

namespace Lua {
class LuaRegistrar;
}

class ZQSocketWrap {
public:
    static void Register(Lua::LuaRegistrar& R);
};
