/*
 * Sends one event per exit; the pointer data is not passed on.
 */
#include "Scr/Mode/Behaviour/OnPointerExitScript.h"

#include "Scr/Mode/Const/LuaEventType.h"

void OnPointerExitScript::OnPointerExit(Engine::EventSystems::PointerEventData&)
{
    SendEvent(LuaEventType::OnPointerExit);
}
