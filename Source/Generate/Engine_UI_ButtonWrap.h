#pragma once
// The script face of the engine's UI button.

namespace Lua {
class LuaRegistrar;
}

class Engine_UI_ButtonWrap {
public:
    static void Register(Lua::LuaRegistrar& R);
};
