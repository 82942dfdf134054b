#pragma once
// The script face of the button's click event.

namespace Lua {
class LuaRegistrar;
}

class Engine_UI_Button_ButtonClickedEventWrap {
public:
    static void Register(Lua::LuaRegistrar& R);
};
