/*
 * Lets scripts build a point from three 32-bit integers. The line list, parent, F, G and H are not
 * constructor arguments and are reached as fields.
 */
#include "Source/Generate/PathPointWrap.h"

#include "Lua/LuaCollections.h"
#include "Lua/LuaRegistrar.h"
#include "Scr/Mode/PathLine.h"
#include "Scr/Mode/PathPoint.h"

void PathPointWrap::Register(Lua::LuaRegistrar& R)
{
    auto c = R.Class<PathPoint>("PathPoint");
    c.Constructor<PathPoint(int32_t, int32_t, int32_t)>();
    c.ToString();
    c.Var<&PathPoint::id>("id");
    c.Var<&PathPoint::x>("x");
    c.Var<&PathPoint::y>("y");
    c.Var<&PathPoint::PathLineList>("PathLineList");
    c.Var<&PathPoint::parent>("parent");
    c.Var<&PathPoint::F>("F");
    c.Var<&PathPoint::G>("G");
    c.Var<&PathPoint::H>("H");
}
