/*
 * Turns the engine's OnEnable callback into one event for the scripts.
 */
#include "Scr/Mode/Behaviour/EnableScript.h"

#include "Scr/Mode/Const/LuaEventType.h"

void EnableScript::OnEnable()
{
    SendEvent(LuaEventType::OnEnable);
}
