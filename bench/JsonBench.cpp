// GameUtil.StrToJson of a 1 MiB document, from C++ and from a script through the binding, against
// a bare nlohmann-json parse of the same text into its own document, in one run. The reporter
// prints each repetition's ratio ours / bare parse and their minimum, median and maximum.

#include "Lua/LuaRegistrar.h"
#include "Lua/LuaState.h"
#include "Scr/Mode/GameUtil.h"
#include "Source/Generate/GameUtilWrap.h"
#include "RatioReporter.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <random>
#include <stdexcept>
#include <string>

namespace {

constexpr size_t kDocumentSize = 1024 * 1024;

// Game-data-like JSON: records of numbers, texts, flags and small lists, some nested.
const std::string& Document()
{
    static const std::string text = [] {
        std::mt19937 rng(11);
        std::string out = "[";
        for (int i = 0; out.size() < kDocumentSize; i++) {
            if (i) out += ",";
            out += R"({"id":)" + std::to_string(rng() % 100000) + R"(,"name":"ship )" + std::to_string(i) +
                R"(","speed":)" + std::to_string(double(rng() % 10000) / 7) + R"(,"armed":)" +
                (rng() % 2 ? "true" : "false") + R"(,"crew":[)" + std::to_string(rng() % 50) + "," +
                std::to_string(rng() % 50) + "," + std::to_string(rng() % 50) + R"(],"port":{"x":)" +
                std::to_string(rng() % 4096) + R"(,"y":)" + std::to_string(rng() % 4096) +
                R"(,"tag":null},"note":"\u6d77 sea \"quoted\""})";
        }
        out += "]";
        return out;
    }();
    return text;
}

void BareParse(benchmark::State& st)
{
    const std::string& text = Document();
    for (auto _ : st)
        benchmark::DoNotOptimize(nlohmann::json::parse(text));
    st.SetBytesProcessed(int64_t(st.iterations()) * int64_t(text.size()));
}

void StrToJson(benchmark::State& st)
{
    const std::string& text = Document();
    for (auto _ : st)
        benchmark::DoNotOptimize(GameUtil::StrToJson(text));
    st.SetBytesProcessed(int64_t(st.iterations()) * int64_t(text.size()));
}

void StrToJsonFromScript(benchmark::State& st)
{
    Lua::LuaState state;
    state.OpenLibs();
    {
        Lua::LuaRegistrar registrar(state);
        registrar.BeginModule(nullptr);
        GameUtilWrap::Register(registrar);
        registrar.EndModule();
    }
    lua_State* L = state.L();
    lua_pushlstring(L, Document().data(), Document().size());
    lua_setglobal(L, "text");
    // Each call's result is dropped and collected, as a script that reads it once would leave it.
    state.DoString("function decode() local v = GameUtil.StrToJson(text); v = nil; collectgarbage() end");
    Lua::LuaFunction decode = state.GetFunction("decode");
    for (auto _ : st)
        decode.Call();
    st.SetBytesProcessed(int64_t(st.iterations()) * int64_t(Document().size()));
}

constexpr const char* kBaseline = "BareParse";
const char* const kOurs[] = {"StrToJson", "StrToJsonFromScript"};

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RegisterBenchmark(kBaseline, BareParse)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(kOurs[0], StrToJson)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(kOurs[1], StrToJsonFromScript)->Unit(benchmark::kMillisecond);
    RatioReporter reporter("ours / bare nlohmann parse",
        {{kOurs[0], kOurs[0], kBaseline}, {kOurs[1], kOurs[1], kBaseline}}, RatioReporter::Time::Real);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatios();
    benchmark::Shutdown();
    return 0;
}
