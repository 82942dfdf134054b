/*
 * Opens one writable field, material, on a MonoBehaviour; no methods of the class are registered.
 */
#include "Source/Generate/MergeRayMarchWrap.h"

#include "Lua/LuaRegistrar.h"
#include "Scr/Mode/Sea/MergeRayMarch.h"

void MergeRayMarchWrap::Register(Lua::LuaRegistrar& R)
{
    auto c = R.Class<MergeRayMarch, Engine::MonoBehaviour>("MergeRayMarch");
    c.Eq();
    c.ToString();
    c.Var<&MergeRayMarch::material>("material");
}
