// CRC-16/XMODEM throughput over byte arrays, from C++ and over a buffer span through the binding, beside
// memcpy of the same bytes in the same run.

#include "Lua/LuaRegistrar.h"
#include "Lua/LuaState.h"
#include "Scr/Mode/Crc16.h"
#include "Scr/Mode/ZQByteArray.h"
#include "Source/Generate/CRC16Wrap.h"
#include "Source/Generate/ZQByteArrayWrap.h"

#include <benchmark/benchmark.h>
#include <lua.hpp>

#include <cstring>
#include <random>
#include <stdexcept>
#include <vector>

namespace {

// The fixed seed yields the same bytes on every run, so BM_Crc16 and BM_Memcpy work on identical
// data for a given size. Each byte is the low eight bits of one draw.
Engine::ByteArray RandomBytes(size_t size)
{
    std::mt19937 rng(16);
    auto bytes = Engine::NewArray<uint8_t>(size);
    for (auto& b : *bytes)
        b = uint8_t(rng());
    return bytes;
}

// Runs a benchmark once with 1 KiB and once with 64 KiB; the body reads the size from
// state.range(0).
void Sizes(benchmark::internal::Benchmark* b)
{
    b->Arg(1024)->Arg(64 * 1024);
}

void BM_Crc16(benchmark::State& state)
{
    const auto bytes = RandomBytes(size_t(state.range(0)));
    CRC16 crc;
    for (auto _ : state) {
        // Starts each pass from the same state, so no checksum carries over from the previous
        // iteration.
        crc.Reset();
        crc.Crc(bytes);
        benchmark::DoNotOptimize(crc.crc);
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * state.range(0));
}
BENCHMARK(BM_Crc16)->Apply(Sizes);

// What a script pays: CRC16.LuaCrc over a buffer whose span holds the bytes.
void BM_LuaCrc(benchmark::State& state)
{
    Lua::LuaState lua;
    lua.OpenLibs();
    {
        Lua::LuaRegistrar R(lua);
        R.BeginModule(nullptr);
        CRC16Wrap::Register(R);
        ZQByteArrayWrap::Register(R);
        R.EndModule();
    }
    // For 1024 the script begins with buffer = ZQByteArray.New(1024). AddLength then extends the
    // span over the whole backing array, so that check has bytes to run over. This setup runs
    // once, outside the timing.
    lua.DoString("buffer = ZQByteArray.New(" + std::to_string(state.range(0)) +
        ")\n buffer:AddLength(buffer.mByte.Length)\n"
        "function check() return CRC16.LuaCrc(buffer) end");
    lua_State* L = lua.L();
    for (auto _ : state) {
        // The global lookup and the protected call are part of the measured time.
        lua_getglobal(L, "check");
        if (lua_pcall(L, 0, 1, 0) != 0) throw std::runtime_error(lua_tostring(L, -1));
        benchmark::DoNotOptimize(lua_tonumber(L, -1));
        // Drops the result so the stack stays level between iterations.
        lua_pop(L, 1);
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * state.range(0));
}
BENCHMARK(BM_LuaCrc)->Apply(Sizes);

void BM_Memcpy(benchmark::State& state)
{
    const auto source = RandomBytes(size_t(state.range(0)));
    // Allocated before the loop, so only the copy is timed.
    std::vector<uint8_t> target(source->size());
    for (auto _ : state) {
        std::memcpy(target.data(), source->data(), source->size());
        benchmark::DoNotOptimize(target.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * state.range(0));
}
BENCHMARK(BM_Memcpy)->Apply(Sizes);

} // namespace

BENCHMARK_MAIN();
