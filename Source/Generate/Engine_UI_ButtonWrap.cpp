#include "Source/Generate/Engine_UI_ButtonWrap.h"

#include "Engine/UI/Button.h"
#include "Lua/LuaRegistrar.h"

void Engine_UI_ButtonWrap::Register(Lua::LuaRegistrar& R)
{
    auto c = R.Class<Engine::UI::Button, Engine::MonoBehaviour>("Button");
    c.Function<&Engine::UI::Button::OnPointerClick>("OnPointerClick");
    c.Eq();
    c.ToString();
    c.Property<&Engine::UI::Button::onClick, &Engine::UI::Button::SetOnClick>("onClick");
}
