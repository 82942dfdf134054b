#pragma once
// The scripts' view of the connection's TCP socket.

namespace Lua {
class LuaRegistrar;
}

class System_SocketWrap {
public:
    static void Register(Lua::LuaRegistrar& R);
};
