// Invoking a callback made from a Lua function, beside a raw lua_pcall of the same function in the same
// run: with no arguments, and with three (a text and two integers). A second baseline adds what the
// callback's error reporting needs to a raw call: the message handler pushed below the function.

#include "Lua/LuaState.h"
#include "SDK/Voice/VoiceCallbacks.h"
#include "Source/Generate/DelegateFactory.h"
#include "Engine/System/Callbacks.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <optional>
#include <string>

namespace {

// One state for the whole run: the functions under test are globals of it.
struct Fixture {
    Fixture()
    {
        DelegateFactory::Init();
        state.DoString("none = function() end\nthree = function(room, member, status) end");
        none = state.GetFunction("none");
        three = state.GetFunction("three");
    }
    Lua::LuaState state;
    Lua::LuaFunction none;
    Lua::LuaFunction three;
};

Fixture& Shared()
{
    static Fixture fixture;
    return fixture;
}

void BM_RawPcallNoArguments(benchmark::State& state)
{
    auto& f = Shared();
    lua_State* L = f.state.L();
    int ref = f.none.GetReference();
    for (auto _ : state) {
        lua_rawgeti(L, LUA_REGISTRYINDEX, ref);
        if (lua_pcall(L, 0, 0, 0) != 0) state.SkipWithError("pcall failed");
    }
}
BENCHMARK(BM_RawPcallNoArguments);

void BM_RawPcallWithHandlerNoArguments(benchmark::State& state)
{
    auto& f = Shared();
    lua_State* L = f.state.L();
    int ref = f.none.GetReference();
    int handler = f.state.Core()->tracebackRef;
    for (auto _ : state) {
        lua_rawgeti(L, LUA_REGISTRYINDEX, handler);
        lua_rawgeti(L, LUA_REGISTRYINDEX, ref);
        if (lua_pcall(L, 0, 0, -2) != 0) state.SkipWithError("pcall failed");
        lua_pop(L, 1);
    }
}
BENCHMARK(BM_RawPcallWithHandlerNoArguments);

void BM_CallbackNoArguments(benchmark::State& state)
{
    auto& f = Shared();
    auto callback = System::Action::Cast(DelegateFactory::CreateDelegate(System::Action::Type(), f.none));
    for (auto _ : state)
        callback();
}
BENCHMARK(BM_CallbackNoArguments);

void BM_RawPcallThreeArguments(benchmark::State& state)
{
    auto& f = Shared();
    lua_State* L = f.state.L();
    int ref = f.three.GetReference();
    const std::string room = "harbour";
    for (auto _ : state) {
        lua_rawgeti(L, LUA_REGISTRYINDEX, ref);
        lua_pushstring(L, room.c_str());
        lua_pushnumber(L, 12);
        lua_pushnumber(L, 1);
        if (lua_pcall(L, 3, 0, 0) != 0) state.SkipWithError("pcall failed");
    }
}
BENCHMARK(BM_RawPcallThreeArguments);

void BM_RawPcallWithHandlerThreeArguments(benchmark::State& state)
{
    auto& f = Shared();
    lua_State* L = f.state.L();
    int ref = f.three.GetReference();
    int handler = f.state.Core()->tracebackRef;
    const std::string room = "harbour";
    for (auto _ : state) {
        lua_rawgeti(L, LUA_REGISTRYINDEX, handler);
        lua_rawgeti(L, LUA_REGISTRYINDEX, ref);
        lua_pushstring(L, room.c_str());
        lua_pushnumber(L, 12);
        lua_pushnumber(L, 1);
        if (lua_pcall(L, 3, 0, -5) != 0) state.SkipWithError("pcall failed");
        lua_pop(L, 1);
    }
}
BENCHMARK(BM_RawPcallWithHandlerThreeArguments);

void BM_CallbackThreeArguments(benchmark::State& state)
{
    using Handler = Voice::Notify::RoomMemberVoiceHandler;
    auto& f = Shared();
    auto callback = Handler::Cast(DelegateFactory::CreateDelegate(Handler::Type(), f.three));
    const std::optional<std::string> room = "harbour";
    for (auto _ : state)
        callback(room, 12, 1);
}
BENCHMARK(BM_CallbackThreeArguments);

} // namespace

BENCHMARK_MAIN();
