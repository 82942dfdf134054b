#include "Source/Generate/BehaviourScriptWrap.h"

#include "Lua/LuaRegistrar.h"
#include "Scr/Mode/Behaviour/BehaviourScript.h"

void BehaviourScriptWrap::Register(Lua::LuaRegistrar& R)
{
    auto c = R.Class<BehaviourScript, Engine::MonoBehaviour>("BehaviourScript");
    c.Eq();
    c.ToString();
    c.Var<&BehaviourScript::_self>("_self");
    c.ReadOnly<&BehaviourScript::mLuaFunc>("mLuaFunc");
    c.Property<&BehaviourScript::self, &BehaviourScript::SetSelf>("self");
}
