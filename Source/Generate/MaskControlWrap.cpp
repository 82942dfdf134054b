/*
 * Registers the clipping component's methods and opens its position, size and view fields to
 * scripts for direct reading and writing.
 */
#include "Source/Generate/MaskControlWrap.h"

#include "Lua/LuaRegistrar.h"
#include "Lua/LuaValueTypes.h"
#include "Scr/Mode/MaskControl.h"

void MaskControlWrap::Register(Lua::LuaRegistrar& R)
{
    auto c = R.Class<MaskControl, Engine::MonoBehaviour>("MaskControl");
    c.Function<&MaskControl::Initialized>("Initialized");
    c.Function<&MaskControl::DetectionParentAllChild>("DetectionParentAllChild");
    c.Function<&MaskControl::ClearAllChildMaterial>("ClearAllChildMaterial");
    c.Function<&MaskControl::SetClipThreshold>("SetClipThreshold");
    c.Eq();
    c.ToString();
    // Each Var binds the data member itself and names no setter, so assigning posX or clipPos from
    // a script does not by itself run Initialized or SetClipThreshold.
    c.Var<&MaskControl::dirTransform>("dirTransform");
    c.Var<&MaskControl::posX>("posX");
    c.Var<&MaskControl::posY>("posY");
    c.Var<&MaskControl::w>("w");
    c.Var<&MaskControl::h>("h");
    c.Var<&MaskControl::clipPos>("clipPos");
    c.Var<&MaskControl::vieW>("vieW");
    c.Var<&MaskControl::vieH>("vieH");
}
