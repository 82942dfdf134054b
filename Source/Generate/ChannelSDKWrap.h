#pragma once
// The script face of the channel SDK's front class.

namespace Lua {
class LuaRegistrar;
}

class ChannelSDKWrap {
public:
    static void Register(Lua::LuaRegistrar& R);
};
