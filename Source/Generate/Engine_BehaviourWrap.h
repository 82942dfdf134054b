#pragma once
// The scripts' view of the engine's switchable component.

namespace Lua {
class LuaRegistrar;
}

class Engine_BehaviourWrap {
public:
    static void Register(Lua::LuaRegistrar& R);
};
