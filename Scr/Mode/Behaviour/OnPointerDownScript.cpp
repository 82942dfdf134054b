/*
 * Sends one event per press; the pointer data is not passed on.
 */
#include "Scr/Mode/Behaviour/OnPointerDownScript.h"

#include "Scr/Mode/Const/LuaEventType.h"

void OnPointerDownScript::OnPointerDown(Engine::EventSystems::PointerEventData&)
{
    SendEvent(LuaEventType::OnPointerDown);
}
