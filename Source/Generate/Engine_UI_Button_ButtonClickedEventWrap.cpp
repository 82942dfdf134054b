#include "Source/Generate/Engine_UI_Button_ButtonClickedEventWrap.h"

#include "Engine/UI/Button.h"
#include "Lua/LuaRegister.h"

void Engine_UI_Button_ButtonClickedEventWrap::Register(Lua::LuaState& L)
{
    L.BeginClass<Engine::UI::Button::ButtonClickedEvent, Engine::Events::EngineEvent>("ButtonClickedEvent");
    L.Constructor<Engine::UI::Button::ButtonClickedEvent()>();
    L.ToString();
    L.EndClass();
}
