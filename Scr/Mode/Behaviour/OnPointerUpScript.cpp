/*
 * Sends one event per release; the pointer data is not passed on.
 */
#include "Scr/Mode/Behaviour/OnPointerUpScript.h"

#include "Scr/Mode/Const/LuaEventType.h"

void OnPointerUpScript::OnPointerUp(Engine::EventSystems::PointerEventData&)
{
    SendEvent(LuaEventType::OnPointerUp);
}
