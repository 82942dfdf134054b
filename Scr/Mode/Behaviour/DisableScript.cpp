/*
 * Turns the engine's OnDisable callback into one event for the scripts.
 */
#include "Scr/Mode/Behaviour/DisableScript.h"

#include "Scr/Mode/Const/LuaEventType.h"

void DisableScript::OnDisable()
{
    SendEvent(LuaEventType::OnDisable);
}
