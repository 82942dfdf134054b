#pragma once
// The script face of the channel SDK's role record, which scripts fill for role updates.

namespace Lua {
class LuaRegistrar;
}

class Channel_RoleInfoWrap {
public:
    static void Register(Lua::LuaRegistrar& R);
};
