#pragma once
// The scripts' view of ZQSocket.

namespace Lua {
class LuaState;
}

class ZQSocketWrap {
public:
    static void Register(Lua::LuaState& L);
};
