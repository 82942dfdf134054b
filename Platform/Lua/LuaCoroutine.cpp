#include "Lua/LuaCoroutine.h"

#include "Engine/Coroutine.h"
#include "Engine/Enumerator.h"
#include "Engine/MonoBehaviour.h"
#include "Engine/Waits.h"
#include "Engine/YieldInstruction.h"
#include "Lua/LuaLog.h"
#include "Lua/LuaRegistrar.h"
#include "Lua/LuaState.h"

namespace Lua {

namespace {

char kHostKey;

// The error value at 1 as text: values with __tostring through it, others by their type, so a
// table or nil still says something.
int ErrorObjectText(lua_State* L)
{
    if (luaL_callmeta(L, 1, "__tostring") && lua_isstring(L, -1)) return 1;
    lua_pushfstring(L, "(error object is a %s value)", luaL_typename(L, 1));
    return 1;
}

// Takes the error value off a failed routine and gives it as text. Any __tostring runs in the
// host's state under a protected call: the routine's own thread is dead.
std::string ErrorText(lua_State* L, lua_State* co)
{
    lua_xmove(co, L, 1);
    if (!lua_isstring(L, -1)) {
        lua_pushcfunction(L, ErrorObjectText);
        lua_insert(L, -2);
        if (lua_pcall(L, 1, 1, 0) != 0 || !lua_isstring(L, -1)) {
            lua_pop(L, 1);
            lua_pushliteral(L, "(error object cannot be shown)");
        }
    }
    std::string text = lua_tostring(L, -1);
    lua_pop(L, 1);
    return text;
}

Engine::Routine RunThread(std::shared_ptr<StateCore> core, int threadRef, int args)
{
    while (true) {
        lua_State* L = core->L;
        if (!L) co_return;
        lua_rawgeti(L, LUA_REGISTRYINDEX, threadRef);
        lua_State* co = lua_tothread(L, -1);
        lua_pop(L, 1);
        int status;
        {
            RunningCall running(*core);
            status = lua_resume(co, args);
        }
        args = 0;
        if (!core->L) co_return;
        if (status != LUA_YIELD) {
            if (status != 0) {
                luaL_traceback(L, co, ErrorText(L, co).c_str(), 0);
                LogError(lua_tostring(L, -1));
                lua_pop(L, 1);
            }
            luaL_unref(L, LUA_REGISTRYINDEX, threadRef);
            co_return;
        }
        if (lua_gettop(co) >= 1 && lua_type(co, -1) == LUA_TNUMBER) {
            double seconds = lua_tonumber(co, -1);
            lua_settop(co, 0);
            co_await Engine::WaitForSeconds {seconds};
            continue;
        }
        std::shared_ptr<Engine::YieldInstruction> instruction;
        if (Box* box = lua_gettop(co) >= 1 ? ToBox(co, -1) : nullptr) {
            if (void* p = box->handle.As(&ClassOf<Engine::YieldInstruction>()); p && box->handle.Alive())
                instruction = ShareOf(co, -1, *box, static_cast<Engine::YieldInstruction*>(p));
        }
        lua_settop(co, 0);
        if (instruction)
            co_await instruction;
        else
            co_await Engine::WaitForNextFrame {};
    }
}

Engine::MonoBehaviour* Host(lua_State* L)
{
    lua_pushlightuserdata(L, &kHostKey);
    lua_rawget(L, LUA_REGISTRYINDEX);
    auto* host = static_cast<Engine::MonoBehaviour*>(lua_touserdata(L, -1));
    lua_pop(L, 1);
    if (!host || !host->IsAlive()) throw LuaException("no host runs routines for this state");
    return host;
}

int StartCoroutine(lua_State* L)
{
    return ProtectedCall(L, [L] {
        // A routine that native code made runs as it is.
        if (lua_type(L, 1) == LUA_TUSERDATA && IsObject<Engine::Enumerator>(L, 1)) {
            auto enumerator = CheckObject<Engine::Enumerator>(L, 1);
            if (!enumerator) throw LuaException("the routine is gone");
            Push(L, Host(L)->StartCoroutine(enumerator->Take()));
            return 1;
        }
        luaL_checktype(L, 1, LUA_TFUNCTION);
        Engine::MonoBehaviour* host = Host(L);
        int args = lua_gettop(L) - 1;
        lua_State* co = lua_newthread(L);
        lua_insert(L, 1);
        lua_xmove(L, co, args + 1);
        int ref = luaL_ref(L, LUA_REGISTRYINDEX);
        auto routine = host->StartCoroutine(RunThread(LuaState::Get(L)->Core(), ref, args));
        Push(L, routine);
        return 1;
    });
}

int StopCoroutine(lua_State* L)
{
    return ProtectedCall(L, [L] {
        auto routine = CheckObject<Engine::Coroutine>(L, 1);
        if (routine) Host(L)->StopCoroutine(routine);
        return 0;
    });
}

} // namespace

void LuaCoroutine::Register(LuaState& state, Engine::MonoBehaviour& host)
{
    lua_State* L = state.L();
    lua_pushlightuserdata(L, &kHostKey);
    lua_pushlightuserdata(L, &host);
    lua_rawset(L, LUA_REGISTRYINDEX);
    lua_register(L, "StartCoroutine", StartCoroutine);
    lua_register(L, "StopCoroutine", StopCoroutine);
}

} // namespace Lua
