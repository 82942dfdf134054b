#pragma once
// The scripts' view of MultilanguageBase.

namespace Lua {
class LuaRegistrar;
}

class MultilanguageBaseWrap {
public:
    static void Register(Lua::LuaRegistrar& R);
};
