/*
 * Lets scripts build a Point from two 32-bit integers and change X and Y directly.
 */
#include "Source/Generate/PointWrap.h"

#include "Lua/LuaRegistrar.h"
#include "Scr/Mode/Point.h"

void PointWrap::Register(Lua::LuaRegistrar& R)
{
    auto c = R.Class<Point>("Point");
    c.Constructor<Point(int32_t, int32_t)>();
    c.ToString();
    c.Var<&Point::X>("X");
    c.Var<&Point::Y>("Y");
}
