/*
 * Forwards the engine's invisibility message to the scripts as an event.
 */
#include "Scr/Mode/Behaviour/BecameInvisibleScript.h"

#include "Scr/Mode/Const/LuaEventType.h"

void BecameInvisibleScript::OnBecameInvisible()
{
    SendEvent(LuaEventType::OnBecameInvisible);
}
