/*
 * Adds only equality and string conversion to BehaviourScript; no members of its own are
 * registered.
 */
#include "Source/Generate/MouseUpScriptWrap.h"

#include "Lua/LuaRegistrar.h"
#include "Scr/Mode/Behaviour/MouseUpScript.h"

void MouseUpScriptWrap::Register(Lua::LuaRegistrar& R)
{
    auto c = R.Class<MouseUpScript, BehaviourScript>("MouseUpScript");
    c.Eq();
    c.ToString();
}
