/*
 * Forwards the press through SendMouseEvent and makes no UI test itself.
 */
#include "Scr/Mode/Behaviour/MouseDownScript.h"

#include "Scr/Mode/Const/LuaEventType.h"

void MouseDownScript::OnMouseDown()
{
    SendMouseEvent(LuaEventType::OnMouseDown);
}
