/*
 * Forwards the release through SendMouseEvent and makes no UI test itself.
 */
#include "Scr/Mode/Behaviour/MouseUpScript.h"

#include "Scr/Mode/Const/LuaEventType.h"

void MouseUpScript::OnMouseUp()
{
    SendMouseEvent(LuaEventType::OnMouseUp);
}
