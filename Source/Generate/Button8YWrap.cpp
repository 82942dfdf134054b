#include "Source/Generate/Button8YWrap.h"

#include "Lua/LuaRegistrar.h"
#include "Scr/Mode/UI/Button8Y.h"

void Button8YWrap::Register(Lua::LuaRegistrar& R)
{
    auto c = R.Class<Button8Y, Engine::UI::Button>("Button8Y");
    c.Eq();
    c.ToString();
    c.Property<&Button8Y::interactable, &Button8Y::SetInteractable>("interactable");
}
