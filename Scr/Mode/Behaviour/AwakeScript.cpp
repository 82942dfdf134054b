/*
 * Forwards the engine's Awake call to the scripts as an event.
 */
#include "Scr/Mode/Behaviour/AwakeScript.h"

#include "Scr/Mode/Const/LuaEventType.h"

void AwakeScript::Awake()
{
    SendEvent(LuaEventType::Awake);
}
