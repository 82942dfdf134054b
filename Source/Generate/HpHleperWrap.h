#pragma once
// The scripts' view of HpHleper.

namespace Lua {
class LuaRegistrar;
}

class HpHleperWrap {
public:
    static void Register(Lua::LuaRegistrar& R);
};
