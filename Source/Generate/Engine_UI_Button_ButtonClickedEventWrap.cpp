#include "Source/Generate/Engine_UI_Button_ButtonClickedEventWrap.h"

#include "Engine/UI/Button.h"
#include "Lua/LuaDelegate.h"
#include "Lua/LuaRegistrar.h"

void Engine_UI_Button_ButtonClickedEventWrap::Register(Lua::LuaRegistrar& R)
{
    auto c = R.Class<Engine::UI::Button::ButtonClickedEvent, Engine::Events::EngineEvent>("ButtonClickedEvent");
    c.Constructor<Engine::UI::Button::ButtonClickedEvent()>();
    c.ToString();
}
