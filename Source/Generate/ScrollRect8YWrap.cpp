/*
 * Adds only equality and string conversion to Engine::UI::ScrollRect; no members of its own are
 * registered.
 */
#include "Source/Generate/ScrollRect8YWrap.h"

#include "Lua/LuaRegistrar.h"
#include "Scr/Mode/UI/ScrollRect8Y.h"

void ScrollRect8YWrap::Register(Lua::LuaRegistrar& R)
{
    auto c = R.Class<ScrollRect8Y, Engine::UI::ScrollRect>("ScrollRect8Y");
    c.Eq();
    c.ToString();
}
