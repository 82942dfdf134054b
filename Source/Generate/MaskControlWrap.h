#pragma once
// The scripts' view of MaskControl.

namespace Lua {
class LuaRegistrar;
}

class MaskControlWrap {
public:
    static void Register(Lua::LuaRegistrar& R);
};
