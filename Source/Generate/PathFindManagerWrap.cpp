/*
 * Registers the path-finding calls, a constructor without arguments and one property. The class
 * has no base here and, unlike the component classes, no Eq.
 */
#include "Source/Generate/PathFindManagerWrap.h"

#include "Lua/LuaArray.h"
#include "Lua/LuaRegistrar.h"
#include "Scr/Control/PathFindManager.h"

void PathFindManagerWrap::Register(Lua::LuaRegistrar& R)
{
    auto c = R.Class<PathFindManager>("PathFindManager");
    c.Function<&PathFindManager::SetSearchLimit>("SetSearchLimit");
    // Separate from the PathPointSize property: this is a method call, while assigning the
    // property goes through SetSharedPathPointSize.
    c.Function<&PathFindManager::SetPathPointSize>("SetPathPointSize");
    c.Function<&PathFindManager::SetCorrectMaxSize>("SetCorrectMaxSize");
    c.Function<&PathFindManager::SetCorrectSize>("SetCorrectSize");
    c.Function<&PathFindManager::ClearPointAndLine>("ClearPointAndLine");
    c.Function<&PathFindManager::AddPathPoint>("AddPathPoint");
    c.Function<&PathFindManager::AddPathLine>("AddPathLine");
    c.Function<&PathFindManager::SetGrid>("SetGrid");
    c.Function<&PathFindManager::FindPath>("FindPath");
    c.Function<&PathFindManager::Offset>("Offset");
    c.Function<&PathFindManager::ReverseArr>("ReverseArr");
    c.Function<&PathFindManager::GetPath>("GetPath");
    c.Function<&PathFindManager::SimplifyPath>("SimplifyPath");
    c.Function<&PathFindManager::NearValidPoint>("NearValidPoint");
    c.Function<&PathFindManager::NoHinder>("NoHinder");
    c.Constructor<PathFindManager()>();
    c.ToString();
    // Reads go through PathPointSize() and writes through SetSharedPathPointSize, so a script uses
    // it like a field, without parentheses. Keep the two functions' types matched when changing
    // either.
    c.Property<&PathFindManager::PathPointSize, &PathFindManager::SetSharedPathPointSize>("PathPointSize");
}
