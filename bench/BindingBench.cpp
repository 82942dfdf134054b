// Calls from Lua into a class bound with the binding templates (method call, property read,
// constructor), each beside the same operation written by hand on the Lua C API, in the same run
// and the same state. The constructor has two baselines: a plain one, and one that also keeps the
// object cache (one object, one Lua value) that the binding keeps. Prints the bound/hand-written
// time ratios at the end.

#include "Lua/LuaRegister.h"
#include "Lua/LuaState.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <new>
#include <string>

namespace {

struct Counter {
    explicit Counter(int32_t v)
        : value(v)
    {
    }
    int32_t Add(int32_t n) const { return value + n; }
    int32_t value;
};

constexpr int kCallsPerLoop = 1000;

// The hand-written binding: a userdata holding a shared pointer, a metatable in the registry.
constexpr const char* kRawMethods = "RawCounter"; // methods found through an __index table
constexpr const char* kRawFields = "RawCounterFields"; // fields served by an __index function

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
    lua_pushnumber(L, self->Add(static_cast<int32_t>(luaL_checkinteger(L, 2))));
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

char kCacheKey;

// The hand-written constructor with an object cache like the binding's: a weak-valued table from
// the object's address to its userdata.
int RawNewCached(lua_State* L)
{
    auto counter = std::make_shared<Counter>(static_cast<int32_t>(luaL_checkinteger(L, 1)));
    const void* key = counter.get();
    lua_pushlightuserdata(L, &kCacheKey);
    lua_rawget(L, LUA_REGISTRYINDEX);
    lua_pushlightuserdata(L, const_cast<void*>(key));
    lua_rawget(L, -2);
    if (!lua_isnil(L, -1)) return 1;
    lua_pop(L, 1);
    PushRaw(L, std::move(counter), kRawMethods);
    lua_pushlightuserdata(L, const_cast<void*>(key));
    lua_pushvalue(L, -2);
    lua_rawset(L, -4);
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

void OpenRaw(lua_State* L)
{
    const luaL_Reg methods[] = {{"Add", RawAdd}, {"__gc", RawGc}, {nullptr, nullptr}};
    luaL_newmetatable(L, kRawMethods);
    luaL_register(L, nullptr, methods);
    lua_pushvalue(L, -1);
    lua_setfield(L, -2, "__index");
    lua_pop(L, 1);
    const luaL_Reg fields[] = {{"__index", RawIndex}, {"__gc", RawGc}, {nullptr, nullptr}};
    luaL_newmetatable(L, kRawFields);
    luaL_register(L, nullptr, fields);
    lua_pop(L, 1);
    const luaL_Reg constructors[] = {{"New", RawNew}, {"NewCached", RawNewCached}, {nullptr, nullptr}};
    lua_newtable(L);
    luaL_register(L, nullptr, constructors);
    lua_setglobal(L, "RawCounter");
    lua_pushlightuserdata(L, &kCacheKey);
    lua_newtable(L);
    lua_createtable(L, 0, 1);
    lua_pushliteral(L, "v");
    lua_setfield(L, -2, "__mode");
    lua_setmetatable(L, -2);
    lua_rawset(L, LUA_REGISTRYINDEX);
}

void OpenBound(Lua::LuaState& state)
{
    state.BeginModule(nullptr);
    state.BeginClass<Counter>("Counter");
    state.Function<&Counter::Add>("Add");
    state.Constructor<Counter(int32_t)>();
    state.ToString();
    state.Var<&Counter::value>("value");
    state.EndClass();
    state.EndModule();
}

// One state for the whole run, holding both bindings and one object of each.
struct Fixture {
    Lua::LuaState state;
    Fixture()
    {
        OpenBound(state);
        OpenRaw(state.L());
        lua_State* L = state.L();
        Lua::Push(L, std::make_shared<Counter>(7));
        lua_setglobal(L, "bound");
        PushRaw(L, std::make_shared<Counter>(7), kRawMethods);
        lua_setglobal(L, "raw");
        PushRaw(L, std::make_shared<Counter>(7), kRawFields);
        lua_setglobal(L, "rawFields");
    }
    // Compiles `body` as a loop of kCallsPerLoop runs and leaves the function in the registry.
    int Loop(const std::string& body)
    {
        std::string code = "return function(n) local s = 0 for i = 1, n do " + body + " end return s end";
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

// Each operation as the body of a script loop; bound and hand-written forms side by side.
struct Loop {
    const char* name;
    const char* body;
};
const Loop kLoops[] = {
    {"BM_Bound_Method", "s = s + bound:Add(i)"},
    {"BM_CApi_Method", "s = s + raw:Add(i)"},
    {"BM_Bound_Property", "s = s + bound.value"},
    {"BM_CApi_Property", "s = s + rawFields.value"},
    {"BM_Bound_Constructor", "local c = Counter.New(i)"},
    {"BM_CApi_Constructor", "local c = RawCounter.New(i)"},
    {"BM_CApiCached_Constructor", "local c = RawCounter.NewCached(i)"},
};

// Keeps each run's time per call so the pairs can be set side by side after the run.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        // With repetitions the median stands for the benchmark; without, its single run.
        for (const auto& run : runs) {
            if (run.error_occurred) continue;
            std::string name = run.run_name.function_name;
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median")
                medians_[name] = run.GetAdjustedCPUTime();
            else if (run.run_type == Run::RT_Iteration)
                times_[name] = run.GetAdjustedCPUTime();
        }
        for (const auto& [name, time] : medians_)
            times_[name] = time;
    }
    void PrintRatios() const
    {
        for (const char* op : {"Method", "Property", "Constructor"}) {
            auto bound = times_.find(std::string("BM_Bound_") + op);
            auto raw = times_.find(std::string("BM_CApi_") + op);
            if (bound == times_.end() || raw == times_.end() || raw->second <= 0) continue;
            std::printf("%-12s bound / hand-written C API = %.2f\n", op, bound->second / raw->second);
        }
        auto bound = times_.find("BM_Bound_Constructor");
        auto cached = times_.find("BM_CApiCached_Constructor");
        if (bound != times_.end() && cached != times_.end() && cached->second > 0)
            std::printf("%-12s bound / hand-written C API with the object cache = %.2f\n", "Constructor",
                bound->second / cached->second);
    }

private:
    std::map<std::string, double> times_;
    std::map<std::string, double> medians_;
};

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    for (const auto& loop : kLoops)
        benchmark::RegisterBenchmark(loop.name, RunLoop, loop.body);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatios();
    benchmark::Shutdown();
    return 0;
}
