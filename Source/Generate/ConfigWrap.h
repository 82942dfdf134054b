#pragma once
// The scripts' view of Config.

namespace Lua {
class LuaRegistrar;
}

class ConfigWrap {
public:
    static void Register(Lua::LuaRegistrar& R);
};
