/*
 * Registers the waypoint graph's building, insertion and search calls, a constructor without
 * arguments, and the path and size fields.
 */
#include "Source/Generate/ZQPathWrap.h"

#include "Lua/LuaArray.h"
#include "Lua/LuaInt64.h"
#include "Lua/LuaCollections.h"
#include "Lua/LuaRegistrar.h"
#include "Scr/Mode/ZQPath.h"

void ZQPathWrap::Register(Lua::LuaRegistrar& R)
{
    auto c = R.Class<ZQPath>("ZQPath");
    c.Function<&ZQPath::SetSize>("SetSize");
    c.Function<&ZQPath::ClearPointAndLine>("ClearPointAndLine");
    c.Function<&ZQPath::AddPoint>("AddPoint");
    c.Function<&ZQPath::AddLine>("AddLine");
    c.Function<&ZQPath::NearPathPoint>("NearPathPoint");
    c.Function<&ZQPath::GetInsertIndex>("GetInsertIndex");
    c.Function<&ZQPath::Insert>("Insert");
    c.Function<&ZQPath::OpenInsert>("OpenInsert");
    c.Function<&ZQPath::FindPathPointWay>("FindPathPointWay");
    c.Constructor<ZQPath()>();
    c.ToString();
    c.Var<&ZQPath::path>("path");
    // Width and height can be assigned here as well as through SetSize; a direct assignment
    // changes one member and does not go through that call.
    c.Var<&ZQPath::mWidth>("mWidth");
    c.Var<&ZQPath::mHeight>("mHeight");
}
