#pragma once
// The scripts' view of the engine's component base.

namespace Lua {
class LuaRegistrar;
}

class Engine_ComponentWrap {
public:
    static void Register(Lua::LuaRegistrar& R);
};
