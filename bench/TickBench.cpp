// The main host's per-frame tick, AppearEvent(nil, 6) through the cached reference, against a
// raw lua_pcall of the same Lua function with the same arguments.

#include "Engine/Thread.h"
#include "Lua/LuaState.h"
#include "Scr/Control/LuaManager.h"
#include "Scr/Mode/Const/LuaEventType.h"

#include <benchmark/benchmark.h>

namespace {

constexpr const char* kScript = "ticks = 0 function AppearEvent(sender, code) ticks = ticks + 1 end";

void TickThroughCallFunction(benchmark::State& bench)
{
    // The function reference and the argument list are made once, outside the loop, so the timing
    // covers the call alone.
    Lua::LuaState state;
    state.DoString(kScript);
    LuaManager::StartThreadId = Engine::Thread::CurrentId();
    Lua::LuaFunction appearEvent = state.GetFunction("AppearEvent");
    const Lua::Values arg {nullptr, LuaEventType::Update};
    for (auto _ : bench)
        LuaManager::CallFunction(appearEvent, arg);
}

void TickThroughRawPcall(benchmark::State& bench)
{
    Lua::LuaState state;
    state.DoString(kScript);
    lua_State* L = state.L();
    lua_getglobal(L, "AppearEvent");
    // luaL_ref pops the function and keeps it in the registry, so each iteration fetches it by
    // number instead of looking up a global name.
    int ref = luaL_ref(L, LUA_REGISTRYINDEX);
    lua_pushcfunction(L, Lua::StandardTraceback);
    int handler = luaL_ref(L, LUA_REGISTRYINDEX);
    for (auto _ : bench) {
        int top = lua_gettop(L);
        // The handler goes below the function, at top + 1, which is the index given to lua_pcall.
        // The call removes the function and arguments but not the handler, so lua_settop clears it
        // along with any results.
        lua_rawgeti(L, LUA_REGISTRYINDEX, handler);
        lua_rawgeti(L, LUA_REGISTRYINDEX, ref);
        lua_pushnil(L);
        lua_pushnumber(L, LuaEventType::Update);
        if (lua_pcall(L, 2, LUA_MULTRET, top + 1) != 0) bench.SkipWithError("call failed");
        lua_settop(L, top);
    }
}

BENCHMARK(TickThroughCallFunction);
BENCHMARK(TickThroughRawPcall);

} // namespace

BENCHMARK_MAIN();
