#pragma once
// The script face of the channel SDK's error record.

namespace Lua {
class LuaRegistrar;
}

class Channel_ErrorInfoWrap {
public:
    static void Register(Lua::LuaRegistrar& R);
};
