/*
 * Adds only equality and string conversion to BehaviourScript; no members of its own are
 * registered.
 */
#include "Source/Generate/MouseDownScriptWrap.h"

#include "Lua/LuaRegistrar.h"
#include "Scr/Mode/Behaviour/MouseDownScript.h"

void MouseDownScriptWrap::Register(Lua::LuaRegistrar& R)
{
    auto c = R.Class<MouseDownScript, BehaviourScript>("MouseDownScript");
    c.Eq();
    c.ToString();
}
