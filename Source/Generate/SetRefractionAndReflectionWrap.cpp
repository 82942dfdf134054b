/*
 * Registers three set-up calls for the sea's reflection, refraction and highlight, together with
 * the textures, layers and switches as writable fields.
 */
#include "Source/Generate/SetRefractionAndReflectionWrap.h"

#include "Lua/LuaRegistrar.h"
#include "Lua/LuaValueTypes.h"
#include "Scr/Mode/Sea/SetRefractionAndReflection.h"

void SetRefractionAndReflectionWrap::Register(Lua::LuaRegistrar& R)
{
    auto c = R.Class<SetRefractionAndReflection, Engine::MonoBehaviour>("SetRefractionAndReflection");
    c.Function<&SetRefractionAndReflection::SetUpReflection>("SetUpReflection");
    c.Function<&SetRefractionAndReflection::SetUpRefraction>("SetUpRefraction");
    c.Function<&SetRefractionAndReflection::SetUpHighlight>("SetUpHighlight");
    c.Eq();
    c.ToString();
    // Methods and fields are independent entries: assigning a texture, renderLayers or one of the
    // IsOff switches runs none of the SetUp calls, so a script that needs both must do both.
    c.Var<&SetRefractionAndReflection::reflectionTexture>("reflectionTexture");
    c.Var<&SetRefractionAndReflection::refractionTexture>("refractionTexture");
    c.Var<&SetRefractionAndReflection::renderLayers>("renderLayers");
    c.Var<&SetRefractionAndReflection::reflectionIsOff>("reflectionIsOff");
    c.Var<&SetRefractionAndReflection::refractionIsOff>("refractionIsOff");
}
