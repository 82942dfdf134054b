// The emoji filter's per-character validator over 10,000 typed UTF-16 units with its four default
// patterns, beside a direct ICU category test of the same units in the same run.

#include "Engine/GameObject.h"
#include "Engine/Player.h"
#include "RatioReporter.h"
#include "Scr/Mode/Behaviour/InputEmojiFliterScript.h"

#include <benchmark/benchmark.h>
#include <unicode/uchar.h>

#include <memory>
#include <random>
#include <string>

namespace {

constexpr const char* kOurs = "Validator";
constexpr const char* kBaseline = "CharTypeTest";
constexpr size_t kUnits = 10000;

// Chat-like input: mostly Latin, Chinese and Arabic letters and digits, with emoji (as surrogate
// pairs), dingbats and private-use characters mixed in.
const std::u16string& Units()
{
    static const std::u16string units = [] {
        const std::u16string pieces[] = {u"a", u"Z", u"7", u" ", u"海", u"船", u"\u0628", u"\u0647", u"\U0001F600",
            u"\u2705", u"\uE000", u"\u0378", u"!"};
        std::mt19937 rng(22);
        std::u16string text;
        while (text.size() < kUnits)
            text += pieces[rng() % std::size(pieces)];
        text.resize(kUnits);
        return text;
    }();
    return units;
}

bool Rejected(char16_t unit)
{
    const int8_t type = u_charType(unit);
    return type == U_SURROGATE || type == U_PRIVATE_USE_CHAR || type == U_UNASSIGNED ||
        (unit >= 0x2702 && unit <= 0x27B0);
}

void Validator(benchmark::State& state)
{
    Engine::Player player;
    auto filter = Engine::GameObject::CreateUI("Chat")->AddComponent<InputEmojiFliterScript>();
    const std::string text;
    for (auto _ : state) {
        size_t kept = 0;
        for (char16_t unit : Units())
            kept += filter->OnValidateInput(text, 0, unit) != 0;
        benchmark::DoNotOptimize(kept);
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * int64_t(kUnits));
}

void CharTypeTest(benchmark::State& state)
{
    for (auto _ : state) {
        size_t kept = 0;
        for (char16_t unit : Units())
            kept += !Rejected(unit);
        benchmark::DoNotOptimize(kept);
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * int64_t(kUnits));
}

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RegisterBenchmark(kBaseline, CharTypeTest)->Unit(benchmark::kMicrosecond)->Repetitions(9);
    benchmark::RegisterBenchmark(kOurs, Validator)->Unit(benchmark::kMicrosecond)->Repetitions(9);
    RatioReporter reporter("validator / u_charType test", {{"emoji filter", kOurs, kBaseline}});
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatios();
    benchmark::Shutdown();
    return 0;
}
