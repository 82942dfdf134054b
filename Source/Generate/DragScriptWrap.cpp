#include "Source/Generate/DragScriptWrap.h"

#include "Lua/LuaRegistrar.h"
#include "Scr/Mode/Behaviour/DragScript.h"

void DragScriptWrap::Register(Lua::LuaRegistrar& R)
{
    auto c = R.Class<DragScript, BehaviourScript>("DragScript");
    c.Function<&DragScript::OnDrag>("OnDrag");
    c.Eq();
    c.ToString();
}
