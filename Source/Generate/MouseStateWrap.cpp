/*
 * Lets scripts create a MouseState with no arguments and read or change its fields.
 */
#include "Source/Generate/MouseStateWrap.h"

#include "Lua/LuaRegistrar.h"
#include "Scr/Mode/MouseState.h"

void MouseStateWrap::Register(Lua::LuaRegistrar& R)
{
    auto c = R.Class<MouseState>("MouseState");
    c.Constructor<MouseState()>();
    c.ToString();
    c.Var<&MouseState::down>("down");
    c.Var<&MouseState::x>("x");
    c.Var<&MouseState::y>("y");
    // Bound to a getter with no setter, unlike deltaX and deltaY, so scripts can't assign it.
    c.ReadOnly<&MouseState::GetTouchCount>("touchCount");
    c.Property<&MouseState::GetDeltaX, &MouseState::SetDeltaX>("deltaX");
    c.Property<&MouseState::GetDeltaY, &MouseState::SetDeltaY>("deltaY");
}
