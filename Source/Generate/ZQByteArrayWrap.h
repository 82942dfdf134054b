#pragma once
// The scripts' view of the message buffer.

namespace Lua {
class LuaState;
}

class ZQByteArrayWrap {
public:
    static void Register(Lua::LuaState& L);
};
