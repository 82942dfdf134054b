/*
 * Extends Engine::UI::Text with one method and one value; pixelsPerUnit is registered read-only,
 * so scripts can't assign it.
 */
#include "Source/Generate/Text8YWrap.h"

#include "Lua/LuaBoxedValue.h"
#include "Lua/LuaRegistrar.h"
#include "Lua/LuaValueTypes.h"
#include "Scr/Mode/UI/Text8Y.h"

void Text8YWrap::Register(Lua::LuaRegistrar& R)
{
    auto c = R.Class<Text8Y, Engine::UI::Text>("Text8Y");
    c.Function<&Text8Y::GetGenerationSettings>("GetGenerationSettings");
    c.Eq();
    c.ToString();
    c.ReadOnly<&Text8Y::pixelsPerUnit>("pixelsPerUnit");
}
