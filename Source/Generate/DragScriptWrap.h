#pragma once
// The scripts' view of DragScript.

namespace Lua {
class LuaRegistrar;
}

class DragScriptWrap {
public:
    static void Register(Lua::LuaRegistrar& R);
};
