#pragma once
// The scripts' view of a background zip job's progress record.

namespace Lua {
class LuaRegistrar;
}

class AsyncArgsWrap {
public:
    static void Register(Lua::LuaRegistrar& R);
};
