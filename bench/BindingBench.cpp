// The binding runtime against a hand-written Lua C API binding of the same class, in one run and
// one LuaJIT state: a method with two integers, a property read and write, construction (then
// collection), a method with one string argument, each driven by a Lua loop; and a Lua function
// called from C++ with three numbers. Repetitions are interleaved, and the reporter prints the
// ratio ours / hand-written of each repetition and their minimum, median and maximum.

#include "Lua/LuaRegistrar.h"
#include "Lua/LuaState.h"
#include "RatioReporter.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <new>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

struct Counter {
    explicit Counter(int32_t v)
        : value(v)
    {
    }
    int32_t Add(int32_t a, int32_t b) const { return value + a + b; }
    int32_t Measure(const std::string& text) const { return value + static_cast<int32_t>(text.size()); }
    int32_t value;
};

constexpr int kCallsPerLoop = 1000;

// The hand-written binding: a userdata holding a shared pointer, methods in the metatable's
// __index table, the field served by a __newindex function and an __index function.
constexpr const char* kRawMethods = "RawCounter";
constexpr const char* kRawFields = "RawCounterFields";

std::shared_ptr<Counter>& RawSelf(lua_State* L, const char* metatable)
{
    return *static_cast<std::shared_ptr<Counter>*>(luaL_checkudata(L, 1, metatable));
}

int RawGc(lua_State* L)
{
    using Ptr = std::shared_ptr<Counter>;
    static_cast<Ptr*>(lua_touserdata(L, 1))->~Ptr();
    return 0;
}

int RawAdd(lua_State* L)
{
    const auto& self = RawSelf(L, kRawMethods);
    auto a = static_cast<int32_t>(luaL_checkinteger(L, 2));
    auto b = static_cast<int32_t>(luaL_checkinteger(L, 3));
    lua_pushnumber(L, self->Add(a, b));
    return 1;
}

int RawMeasure(lua_State* L)
{
    const auto& self = RawSelf(L, kRawMethods);
    size_t n = 0;
    const char* s = luaL_checklstring(L, 2, &n);
    lua_pushnumber(L, self->Measure(std::string(s, n)));
    return 1;
}

void PushRaw(lua_State* L, std::shared_ptr<Counter> counter, const char* metatable)
{
    new (lua_newuserdata(L, sizeof(std::shared_ptr<Counter>))) std::shared_ptr<Counter>(std::move(counter));
    luaL_getmetatable(L, metatable);
    lua_setmetatable(L, -2);
}

int RawNew(lua_State* L)
{
    PushRaw(L, std::make_shared<Counter>(static_cast<int32_t>(luaL_checkinteger(L, 1))), kRawMethods);
    return 1;
}

int RawIndex(lua_State* L)
{
    const auto& self = RawSelf(L, kRawFields);
    const char* key = luaL_checkstring(L, 2);
    if (std::strcmp(key, "value") == 0) {
        lua_pushnumber(L, self->value);
        return 1;
    }
    lua_pushnil(L);
    return 1;
}

int RawNewIndex(lua_State* L)
{
    const auto& self = RawSelf(L, kRawFields);
    const char* key = luaL_checkstring(L, 2);
    if (std::strcmp(key, "value") != 0) return luaL_error(L, "no field %s", key);
    self->value = static_cast<int32_t>(luaL_checkinteger(L, 3));
    return 0;
}

void OpenRaw(lua_State* L)
{
    const luaL_Reg methods[] = {{"Add", RawAdd}, {"Measure", RawMeasure}, {"__gc", RawGc}, {nullptr, nullptr}};
    luaL_newmetatable(L, kRawMethods);
    luaL_register(L, nullptr, methods);
    lua_pushvalue(L, -1);
    lua_setfield(L, -2, "__index");
    lua_pop(L, 1);
    const luaL_Reg fields[] = {{"__index", RawIndex}, {"__newindex", RawNewIndex}, {"__gc", RawGc}, {nullptr, nullptr}};
    luaL_newmetatable(L, kRawFields);
    luaL_register(L, nullptr, fields);
    lua_pop(L, 1);
    const luaL_Reg constructors[] = {{"New", RawNew}, {nullptr, nullptr}};
    lua_newtable(L);
    luaL_register(L, nullptr, constructors);
    lua_setglobal(L, "RawCounter");
}

void OpenBound(Lua::LuaRegistrar& R)
{
    R.BeginModule(nullptr);
    {
        auto c = R.Class<Counter>("Counter");
        c.Function<&Counter::Add>("Add");
        c.Function<&Counter::Measure>("Measure");
        c.Constructor<Counter(int32_t)>();
        c.ToString();
        c.Var<&Counter::value>("value");
    }
    R.EndModule();
}

// One state for the whole run, holding both bindings, one object of each, and the function that
// C++ calls.
struct Fixture {
    Lua::LuaState state;
    Lua::LuaFunction three;
    Fixture()
    {
        Lua::LuaRegistrar registrar(state);
        OpenBound(registrar);
        lua_State* L = state.L();
        OpenRaw(L);
        Lua::Push(L, std::make_shared<Counter>(7));
        lua_setglobal(L, "bound");
        PushRaw(L, std::make_shared<Counter>(7), kRawMethods);
        lua_setglobal(L, "raw");
        PushRaw(L, std::make_shared<Counter>(7), kRawFields);
        lua_setglobal(L, "rawFields");
        state.DoString("total = 0 function three(a, b, c) total = total + a + b + c end");
        three = state.GetFunction("three");
    }
    // Compiles `body` as a loop of kCallsPerLoop runs and leaves the function in the registry.
    int Loop(const std::string& body)
    {
        std::string code =
            "return function(n) local s, text = 0, 'harbour' for i = 1, n do " + body + " end return s end";
        lua_State* L = state.L();
        if (luaL_loadstring(L, code.c_str()) != 0 || lua_pcall(L, 0, 1, 0) != 0)
            throw std::runtime_error(lua_tostring(L, -1));
        return luaL_ref(L, LUA_REGISTRYINDEX);
    }
};

Fixture& TheFixture()
{
    static Fixture fixture;
    return fixture;
}

void RunLoop(benchmark::State& st, const char* body)
{
    Fixture& f = TheFixture();
    lua_State* L = f.state.L();
    int loop = f.Loop(body);
    for (auto _ : st) {
        lua_rawgeti(L, LUA_REGISTRYINDEX, loop);
        lua_pushinteger(L, kCallsPerLoop);
        if (lua_pcall(L, 1, 1, 0) != 0) {
            st.SkipWithError(lua_tostring(L, -1));
            lua_pop(L, 1);
            break;
        }
        benchmark::DoNotOptimize(lua_tonumber(L, -1));
        lua_pop(L, 1);
    }
    luaL_unref(L, LUA_REGISTRYINDEX, loop);
    lua_gc(L, LUA_GCCOLLECT, 0);
    st.SetItemsProcessed(int64_t(st.iterations()) * kCallsPerLoop);
}

// The hand-written call of a Lua function: the message handler and the function from the registry,
// the arguments, a protected call, the stack set back.
void RawCallThree(benchmark::State& st)
{
    Fixture& f = TheFixture();
    lua_State* L = f.state.L();
    int handler = f.state.Core()->tracebackRef;
    int ref = f.three.GetReference();
    for (auto _ : st) {
        for (int i = 0; i < kCallsPerLoop; i++) {
            int top = lua_gettop(L);
            lua_rawgeti(L, LUA_REGISTRYINDEX, handler);
            lua_rawgeti(L, LUA_REGISTRYINDEX, ref);
            lua_pushnumber(L, 1.5);
            lua_pushnumber(L, i);
            lua_pushnumber(L, 3);
            if (lua_pcall(L, 3, 0, top + 1) != 0) throw std::runtime_error(lua_tostring(L, -1));
            lua_settop(L, top);
        }
    }
    st.SetItemsProcessed(int64_t(st.iterations()) * kCallsPerLoop);
}

void BoundCallThree(benchmark::State& st)
{
    Fixture& f = TheFixture();
    for (auto _ : st) {
        for (int i = 0; i < kCallsPerLoop; i++)
            f.three.Call(1.5, static_cast<double>(i), 3.0);
    }
    st.SetItemsProcessed(int64_t(st.iterations()) * kCallsPerLoop);
}

struct Operation {
    const char* name;
    const char* ours;
    const char* handWritten;
};
const Operation kOperations[] = {
    {"Method", "s = s + bound:Add(i, 2)", "s = s + raw:Add(i, 2)"},
    {"PropertyRead", "s = s + bound.value", "s = s + rawFields.value"},
    {"PropertyWrite", "bound.value = i", "rawFields.value = i"},
    {"Construct", "local c = Counter.New(i)", "local c = RawCounter.New(i)"},
    {"StringArgument", "s = s + bound:Measure(text)", "s = s + raw:Measure(text)"},
};
constexpr const char* kCallName = "CallFromCpp";

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    for (const auto& op : kOperations) {
        benchmark::RegisterBenchmark((std::string("Ours/") + op.name).c_str(), RunLoop, op.ours);
        benchmark::RegisterBenchmark((std::string("HandWritten/") + op.name).c_str(), RunLoop, op.handWritten);
    }
    benchmark::RegisterBenchmark((std::string("Ours/") + kCallName).c_str(), BoundCallThree);
    benchmark::RegisterBenchmark((std::string("HandWritten/") + kCallName).c_str(), RawCallThree);
    std::vector<RatioReporter::Pair> pairs;
    for (const auto& op : kOperations)
        pairs.push_back({op.name, std::string("Ours/") + op.name, std::string("HandWritten/") + op.name});
    pairs.push_back({kCallName, std::string("Ours/") + kCallName, std::string("HandWritten/") + kCallName});
    RatioReporter reporter("ours / hand-written C API", std::move(pairs));
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatios();
    benchmark::Shutdown();
    return 0;
}
