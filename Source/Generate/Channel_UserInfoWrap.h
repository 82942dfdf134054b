#pragma once
// The script face of the channel SDK's user record.

namespace Lua {
class LuaRegistrar;
}

class Channel_UserInfoWrap {
public:
    static void Register(Lua::LuaRegistrar& R);
};
