#pragma once
// The scripts' view of Config.

namespace Lua {
class LuaState;
}

class ConfigWrap {
public:
    static void Register(Lua::LuaState& L);
};
