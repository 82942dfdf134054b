// `pb` encode and decode of a typical game message from a script, beside the compiler's
// generated C++ code for the same message in the same run.

#include "GameMessage.pb.h"
#include "Lua/LuaState.h"

#include <benchmark/benchmark.h>
#include <lua.hpp>

#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

namespace {

// Builds the message that the generated-code benchmarks use. Its values have to stay in step with
// the table in kScript, or the two sides would no longer handle the same content: the last cargo
// entry (i = 5) is item 1005 with count 36, and the last crew id (i = 7) is 521.
bench::ShipUpdate Generated()
{
    bench::ShipUpdate m;
    m.set_ship_id(90071992547409ULL);
    m.set_owner(4021);
    m.set_name("Sea Gull of the North");
    m.mutable_position()->set_x(1024.5f);
    m.mutable_position()->set_y(-77.25f);
    m.mutable_heading()->set_x(0.6f);
    m.mutable_heading()->set_y(0.8f);
    m.set_speed(12.5f);
    m.set_hull(870);
    m.set_sails(3);
    for (int i = 0; i < 6; ++i) {
        auto* c = m.add_cargo();
        c->set_item(1000 + i);
        c->set_count(i * 7 + 1);
    }
    for (int i = 0; i < 8; ++i)
        m.add_crew(500 + i * 3);
    (*m.mutable_stats())["attack"] = 120;
    (*m.mutable_stats())["defence"] = 95;
    (*m.mutable_stats())["luck"] = 7;
    m.set_in_port(false);
    m.set_gold(123456789012LL);
    return m;
}

// The same message as a script holds it.
constexpr const char* kScript = R"lua(
local cargo = {}
for i = 0, 5 do cargo[#cargo + 1] = {item = 1000 + i, count = i * 7 + 1} end
local crew = {}
for i = 0, 7 do crew[#crew + 1] = 500 + i * 3 end
message = {
    ship_id = uint64.new('90071992547409'), owner = 4021, name = 'Sea Gull of the North',
    position = {x = 1024.5, y = -77.25}, heading = {x = 0.6, y = 0.8}, speed = 12.5,
    hull = 870, sails = 3, cargo = cargo, crew = crew,
    stats = {attack = 120, defence = 95, luck = 7}, in_port = false, gold = int64.new('123456789012'),
}
)lua";

std::string ReadSchema()
{
    // The schema path is a macro fixed at build time. Binary mode keeps the bytes as they are on
    // disk; a file that cannot be opened yields an empty string here, not an exception.
    std::ifstream in(SEASHELL_BENCH_SCHEMA, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

class ScriptSide {
public:
    // The order matters: the schema must be loaded before the encode call can name
    // bench.ShipUpdate, and kScript must have set the message global. The encoded result stays in
    // the global bytes, which BM_PbDecode later passes to Call.
    ScriptSide()
    {
        state.OpenLibs();
        const std::string schema = ReadSchema();
        // Pushed with an explicit length because the schema is binary and may hold zero bytes,
        // which would cut a C string short.
        lua_pushlstring(L(), schema.data(), schema.size());
        lua_setglobal(L(), "schema");
        state.DoString("assert(pb.load(schema))");
        state.DoString(kScript);
        state.DoString("bytes = pb.encode('bench.ShipUpdate', message)");
    }
    lua_State* L() const { return state.L(); }

    // pb.<function>(type, <global>) called from C, as a bound call from a script costs.
    void Call(const char* function, const char* argument)
    {
        lua_getglobal(L(), "pb");
        lua_getfield(L(), -1, function);
        // Drops the pb table from under the function, so that the stack holds just the function
        // and its two arguments when lua_pcall runs.
        lua_remove(L(), -2);
        lua_pushliteral(L(), "bench.ShipUpdate");
        lua_getglobal(L(), argument);
        // The exception copies the Lua error text, so the message does not depend on the Lua
        // string staying alive.
        if (lua_pcall(L(), 2, 1, 0) != 0) throw std::runtime_error(lua_tostring(L(), -1));
        benchmark::DoNotOptimize(lua_topointer(L(), -1));
        lua_pop(L(), 1);
    }

    Lua::LuaState state;
};

void BM_GeneratedEncode(benchmark::State& state)
{
    const bench::ShipUpdate m = Generated();
    std::string bytes;
    for (auto _ : state) {
        bytes.clear();
        m.SerializeToString(&bytes);
        benchmark::DoNotOptimize(bytes.data());
    }
    // The size comes from the last encode, since every iteration writes the same message.
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(bytes.size()));
}
BENCHMARK(BM_GeneratedEncode);

void BM_PbEncode(benchmark::State& state)
{
    // The state, schema and message are set up before the loop, so their cost is not timed.
    ScriptSide s;
    for (auto _ : state)
        s.Call("encode", "message");
}
BENCHMARK(BM_PbEncode);

// Into one message again and again, and (fresh) into a message of its own each time, as
// pb.decode makes a table of its own each time.
template <bool kFresh>
void BM_GeneratedDecode(benchmark::State& state)
{
    const std::string bytes = Generated().SerializeAsString();
    auto parse = [&](bench::ShipUpdate& m) {
        // ParseFromString clears the message first, so cargo and crew do not pile up in the reused
        // one.
        if (!m.ParseFromString(bytes)) throw std::runtime_error("parse failed");
        benchmark::DoNotOptimize(m.hull());
    };
    bench::ShipUpdate reused;
    for (auto _ : state) {
        if constexpr (kFresh) {
            // Constructed and destroyed inside the timed loop, so allocating and freeing the
            // fields counts.
            bench::ShipUpdate fresh;
            parse(fresh);
        } else {
            parse(reused);
        }
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(bytes.size()));
}
BENCHMARK(BM_GeneratedDecode<false>)->Name("BM_GeneratedDecode");
BENCHMARK(BM_GeneratedDecode<true>)->Name("BM_GeneratedDecodeFresh");

void BM_PbDecode(benchmark::State& state)
{
    ScriptSide s;
    for (auto _ : state)
        s.Call("decode", "bytes");
}
BENCHMARK(BM_PbDecode);

} // namespace

BENCHMARK_MAIN();
