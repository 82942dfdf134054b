#include "Source/Generate/FishAnimationWrap.h"

#include "Lua/LuaRegistrar.h"
#include "Lua/LuaValueTypes.h"
#include "Scr/Mode/FishAnimation.h"

void FishAnimationWrap::Register(Lua::LuaRegistrar& R)
{
    auto c = R.Class<FishAnimation, Engine::MonoBehaviour>("FishAnimation");
    c.Function<&FishAnimation::SetSpawnPosition>("SetSpawnPosition");
    c.Function<&FishAnimation::DrawLine>("DrawLine");
    c.Eq();
    c.ToString();
    c.Var<&FishAnimation::originPosition>("originPosition");
    c.Var<&FishAnimation::moveRange>("moveRange");
    c.Var<&FishAnimation::maxIntervalTime>("maxIntervalTime");
    c.Var<&FishAnimation::moveSpeed>("moveSpeed");
    c.Var<&FishAnimation::rotateSpeed>("rotateSpeed");
    c.Var<&FishAnimation::distance>("distance");
}
