/*
 * Gives scripts two methods and two writable fields. IsInit is a plain Var, so a script can change
 * it without calling SetSeagull.
 */
#include "Source/Generate/SeagullListWrap.h"

#include "Lua/LuaRegistrar.h"
#include "Scr/Mode/SeagullList.h"

void SeagullListWrap::Register(Lua::LuaRegistrar& R)
{
    auto c = R.Class<SeagullList, Engine::MonoBehaviour>("SeagullList");
    c.Function<&SeagullList::SetSeagull>("SetSeagull");
    c.Function<&SeagullList::SetHeroPosition>("SetHeroPosition");
    c.Eq();
    c.ToString();
    c.Var<&SeagullList::animationName>("animationName");
    c.Var<&SeagullList::IsInit>("IsInit");
}
