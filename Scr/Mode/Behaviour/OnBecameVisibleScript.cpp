/*
 * Turns the engine's visibility callback into one event for the scripts.
 */
#include "Scr/Mode/Behaviour/OnBecameVisibleScript.h"

#include "Scr/Mode/Const/LuaEventType.h"

void OnBecameVisibleScript::OnBecameVisible()
{
    SendEvent(LuaEventType::OnBecameVisible);
}
