/*
 * Lets scripts build a line from a flag and two points and change each later through a getter and
 * setter pair.
 */
#include "Source/Generate/PathLineWrap.h"

#include "Lua/LuaRegistrar.h"
#include "Scr/Mode/PathLine.h"
#include "Scr/Mode/PathPoint.h"

void PathLineWrap::Register(Lua::LuaRegistrar& R)
{
    auto c = R.Class<PathLine>("PathLine");
    // The points travel as shared_ptr, so passing them shares the PathPoint objects instead of
    // copying them.
    c.Constructor<PathLine(bool, std::shared_ptr<PathPoint>, std::shared_ptr<PathPoint>)>();
    c.ToString();
    c.Property<&PathLine::Reverse, &PathLine::SetReverse>("reverse");
    c.Property<&PathLine::StartPoint, &PathLine::SetStartPoint>("startPoint");
    c.Property<&PathLine::EndPoint, &PathLine::SetEndPoint>("endPoint");
}
