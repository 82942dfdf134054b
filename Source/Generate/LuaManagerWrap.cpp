#include "Source/Generate/LuaManagerWrap.h"

#include "Lua/LuaRegister.h"
#include "Scr/Control/LuaManager.h"

using Lua::Pick;

void LuaManagerWrap::Register(Lua::LuaState& L)
{
    L.BeginClass<LuaManager, Engine::MonoBehaviour>("LuaManager");
    L.Function<&LuaManager::Destroy>("Destroy");
    L.Function<Lua::Strictly<Pick<void(const std::string&)>(&LuaManager::CallFunction),
        &LuaManager::CallFunctionFromScript,
        Pick<void(const std::string&, const Lua::Values&)>(&LuaManager::CallFunction)> {}>("CallFunction");
    L.Function<&LuaManager::GetFunction>("GetFunction");
    L.Function<&LuaManager::getTop>("getTop");
    L.Function<&LuaManager::Test>("Test");
    L.Function<&LuaManager::LogTraceback>("LogTraceback");
    L.Eq();
    L.ToString();
    L.Var<&LuaManager::mLuaFunctionList>("mLuaFunctionList");
    L.Var<&LuaManager::IsInit>("IsInit");
    L.ReadOnly<&LuaManager::mLua>("mLua");
    L.EndClass();
}
