#pragma once
// The scripts' view of the grid search.

namespace Lua {
class LuaRegistrar;
}

class AstarWrap {
public:
    static void Register(Lua::LuaRegistrar& R);
};
