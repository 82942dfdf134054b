/*
 * Sends `ab` from Awake, with nil where other events carry a target.
 */
#include "Scr/Mode/Behaviour/GCAwakeScript.h"

#include "Scr/Mode/Const/LuaEventType.h"

void GCAwakeScript::Awake()
{
    SendNilEvent(LuaEventType::GCAwake, ab);
}
