/*
 * Sends from FixedUpdate with one argument list kept between the steps.
 */
#include "Scr/Mode/Behaviour/FixedUpdateScript.h"

#include "Scr/Mode/Const/LuaEventType.h"

void FixedUpdateScript::FixedUpdate()
{
    SendReusedList(args, LuaEventType::FixedUpdate);
}
