#pragma once
// The script face of the engine's UI button.

namespace Lua {
class LuaState;
}

class Engine_UI_ButtonWrap {
public:
    static void Register(Lua::LuaState& L);
};
