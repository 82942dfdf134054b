#pragma once
// The scripts' view of the engine's scripted-component base.

namespace Lua {
class LuaRegistrar;
}

class Engine_MonoBehaviourWrap {
public:
    static void Register(Lua::LuaRegistrar& R);
};
