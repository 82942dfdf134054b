/*
 * Turns the engine's OnDestroy callback into one event for the scripts.
 */
#include "Scr/Mode/Behaviour/DestroyScript.h"

#include "Scr/Mode/Const/LuaEventType.h"

void DestroyScript::OnDestroy()
{
    SendEvent(LuaEventType::OnDestroy);
}
