/*
 * Gives scripts LuaManager as an Engine::MonoBehaviour, with its calls and host fields; no
 * constructor is registered, and mLua is the one field scripts can't assign.
 */
#include "Source/Generate/LuaManagerWrap.h"

#include "Lua/LuaRegistrar.h"
#include "Scr/Control/LuaManager.h"

using Lua::Pick;

void LuaManagerWrap::Register(Lua::LuaRegistrar& R)
{
    auto c = R.Class<LuaManager, Engine::MonoBehaviour>("LuaManager");
    c.Function<&LuaManager::Destroy>("Destroy");
    // CallFunction is overloaded, so Pick selects each C++ overload by its signature. Three forms
    // share the one script name, and the form that takes only a name is held to Strictly.
    c.Function<Lua::Strictly<Pick<void(const std::string&)>(&LuaManager::CallFunction),
        &LuaManager::CallFunctionFromScript,
        Pick<void(const std::string&, const Lua::Values&)>(&LuaManager::CallFunction)> {}>("CallFunction");
    c.Function<&LuaManager::GetFunction>("GetFunction");
    c.Function<&LuaManager::getTop>("getTop");
    c.Function<&LuaManager::Test>("Test");
    c.Function<&LuaManager::LogTraceback>("LogTraceback");
    c.Eq();
    c.ToString();
    c.Var<&LuaManager::mLuaFunctionList>("mLuaFunctionList");
    c.Var<&LuaManager::IsInit>("IsInit");
    c.ReadOnly<&LuaManager::mLua>("mLua");
}
