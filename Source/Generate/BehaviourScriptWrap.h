#pragma once
// The scripts' view of BehaviourScript.

namespace Lua {
class LuaRegistrar;
}

class BehaviourScriptWrap {
public:
    static void Register(Lua::LuaRegistrar& R);
};
