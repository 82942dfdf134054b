#include "Source/Generate/AsyncArgsWrap.h"

#include "Lua/LuaDelegate.h"
#include "Lua/LuaInt64.h"
#include "Lua/LuaRegistrar.h"
#include "Lua/LuaValue.h"
#include "Scr/Mode/AsyncArgs.h"

void AsyncArgsWrap::Register(Lua::LuaRegistrar& R)
{
    auto c = R.Class<AsyncArgs>("AsyncArgs");
    c.Constructor<AsyncArgs()>();
    c.ToString();
    c.Property<&AsyncArgs::GetCur, &AsyncArgs::SetCur>("cur");
    c.Property<&AsyncArgs::GetTotal, &AsyncArgs::SetTotal>("total");
    c.Property<&AsyncArgs::GetProgress, &AsyncArgs::SetProgress>("progress");
    c.Property<&AsyncArgs::GetIsDone, &AsyncArgs::SetIsDone>("isDone");
    c.Var<&AsyncArgs::arg>("arg");
    c.Var<&AsyncArgs::complete>("complete");
    c.Var<&AsyncArgs::loadAction>("loadAction");
    c.Property<&AsyncArgs::GetError, &AsyncArgs::SetError>("error");
}
