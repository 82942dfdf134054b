#include "Source/Generate/Engine_UI_ButtonWrap.h"

#include "Engine/UI/Button.h"
#include "Lua/LuaRegister.h"

void Engine_UI_ButtonWrap::Register(Lua::LuaState& L)
{
    L.BeginClass<Engine::UI::Button, Engine::MonoBehaviour>("Button");
    L.Function<&Engine::UI::Button::OnPointerClick>("OnPointerClick");
    L.Eq();
    L.ToString();
    L.Property<&Engine::UI::Button::onClick, &Engine::UI::Button::SetOnClick>("onClick");
    L.EndClass();
}
