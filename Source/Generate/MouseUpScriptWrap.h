#pragma once
// The scripts' view of MouseUpScript.

namespace Lua {
class LuaRegistrar;
}

class MouseUpScriptWrap {
public:
    static void Register(Lua::LuaRegistrar& R);
};
