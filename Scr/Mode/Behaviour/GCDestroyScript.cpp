/*
 * Sends `ab` from OnDestroy, with nil where other events carry a target.
 */
#include "Scr/Mode/Behaviour/GCDestroyScript.h"

#include "Scr/Mode/Const/LuaEventType.h"

void GCDestroyScript::OnDestroy()
{
    SendNilEvent(LuaEventType::GCOnDestroy, ab);
}
