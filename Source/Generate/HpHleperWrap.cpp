#include "Source/Generate/HpHleperWrap.h"

#include "Lua/LuaRegistrar.h"
#include "Scr/Mode/HpHleper.h"

void HpHleperWrap::Register(Lua::LuaRegistrar& R)
{
    auto c = R.Class<HpHleper, Engine::MonoBehaviour>("HpHleper");
    c.Function<&HpHleper::Initialized>("Initialized");
    c.Function<&HpHleper::SetFillAmount>("SetFillAmount");
    c.Eq();
    c.ToString();
    c.Var<&HpHleper::material>("material");
}
