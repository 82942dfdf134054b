#pragma once
// The script face of the channel SDK's order record, which scripts build for a payment.

namespace Lua {
class LuaRegistrar;
}

class Channel_OrderInfoWrap {
public:
    static void Register(Lua::LuaRegistrar& R);
};
