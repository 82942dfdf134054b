#include "Source/Generate/AnimationStartTimeWrap.h"

#include "Lua/LuaRegistrar.h"
#include "Scr/Mode/AnimationStartTime.h"

void AnimationStartTimeWrap::Register(Lua::LuaRegistrar& R)
{
    auto c = R.Class<AnimationStartTime, Engine::MonoBehaviour>("AnimationStartTime");
    c.Eq();
    c.ToString();
    c.Var<&AnimationStartTime::AnimationName>("AnimationName");
    c.Var<&AnimationStartTime::StartTime>("StartTime");
}
