/*
 * Sends from Update with one argument list kept between the frames.
 */
#include "Scr/Mode/Behaviour/UpdateScript.h"

#include "Scr/Mode/Const/LuaEventType.h"

void UpdateScript::Update()
{
    SendReusedList(args, LuaEventType::Update);
}
