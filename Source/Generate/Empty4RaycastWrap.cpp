#include "Source/Generate/Empty4RaycastWrap.h"

#include "Lua/LuaRegistrar.h"
#include "Scr/Mode/UI/Empty4Raycast.h"

void Empty4RaycastWrap::Register(Lua::LuaRegistrar& R)
{
    auto c = R.Class<Empty4Raycast, Engine::UI::MaskableGraphic>("Empty4Raycast");
    c.Eq();
    c.ToString();
}
