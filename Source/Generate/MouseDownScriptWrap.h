#pragma once
// The scripts' view of MouseDownScript.

namespace Lua {
class LuaRegistrar;
}

class MouseDownScriptWrap {
public:
    static void Register(Lua::LuaRegistrar& R);
};
