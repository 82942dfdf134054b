#pragma once
// The scripts' view of MultilanguageImageHelper.

namespace Lua {
class LuaRegistrar;
}

class MultilanguageImageHelperWrap {
public:
    static void Register(Lua::LuaRegistrar& R);
};
