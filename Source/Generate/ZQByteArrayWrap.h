#pragma once
// The scripts' view of the message buffer.

namespace Lua {
class LuaRegistrar;
}

class ZQByteArrayWrap {
public:
    static void Register(Lua::LuaRegistrar& R);
};
