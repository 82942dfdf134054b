#include "Source/Generate/AstarWrap.h"

#include "Lua/LuaArray.h"
#include "Lua/LuaRegistrar.h"
#include "Scr/Mode/Astar.h"

void AstarWrap::Register(Lua::LuaRegistrar& R)
{
    auto c = R.Class<Astar>("Astar");
    c.Function<&Astar::SetGrid>("SetGrid");
    c.Function<&Astar::OpenInsert>("OpenInsert");
    c.Function<&Astar::OpenPop>("OpenPop");
    c.Function<&Astar::FindPath>("FindPath");
    c.Function<&Astar::CouldWalk>("CouldWalk");
    c.Function<&Astar::ValidIndex>("ValidIndex");
    c.Constructor<Astar()>();
    c.ToString();
    c.Var<&Astar::mGrid>("mGrid");
    c.Var<&Astar::mGridWidth>("mGridWidth");
    c.Var<&Astar::mGridHeight>("mGridHeight");
    c.Var<&Astar::mSearchLimit>("mSearchLimit");
}
