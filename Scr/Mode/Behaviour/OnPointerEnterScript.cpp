/*
 * Sends one event per entry; the pointer data is not passed on.
 */
#include "Scr/Mode/Behaviour/OnPointerEnterScript.h"

#include "Scr/Mode/Const/LuaEventType.h"

void OnPointerEnterScript::OnPointerEnter(Engine::EventSystems::PointerEventData&)
{
    SendEvent(LuaEventType::OnPointerEnter);
}
