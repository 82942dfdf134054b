// Arabic shaping and line reordering beside ICU in the same run: Convert against u_shapeArabic on the
// same text, and Reverse of tag-free lines against ICU bidi reordering each line.

#include "Engine/Player.h"
#include "Scr/ArabicTool/ArabicTextTool.h"

#include <benchmark/benchmark.h>
#include <unicode/ubidi.h>
#include <unicode/ushape.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

namespace {

using ArabicTool::ArabicTextTool;

constexpr size_t kLineLength = 60;

// Arabic words with the odd Latin word and number, as a chat line or a quest text would be.
std::u16string SampleText(size_t units)
{
    const std::u16string letters = u"\u0621\u0627\u0623\u0628\u062A\u062C\u062D\u062F\u0631\u0633\u0639\u0641\u0642"
                                   u"\u0643\u0644\u0645\u0646\u0647\u0648\u064A\u0629\u067E\u06CC";
    std::mt19937 rng(19);
    std::u16string text;
    while (text.size() < units) {
        if (!text.empty()) text += u' ';
        const auto kind = rng() % 10;
        const int length = 2 + int(rng() % 6);
        for (int i = 0; i < length; ++i) {
            if (kind == 0)
                text += char16_t(u'a' + rng() % 26);
            else if (kind == 1)
                text += char16_t(u'0' + rng() % 10);
            else
                text += letters[rng() % letters.size()];
        }
    }
    text.resize(units);
    return text;
}

std::vector<int32_t> Lines(size_t units)
{
    std::vector<int32_t> lines(units / kLineLength, int32_t(kLineLength));
    if (units % kLineLength) lines.push_back(int32_t(units % kLineLength));
    return lines;
}

void Sizes(benchmark::internal::Benchmark* b)
{
    b->Arg(300)->Arg(3000);
}

void BM_Convert(benchmark::State& state)
{
    Engine::Player player;
    const auto text = SampleText(size_t(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(ArabicTextTool::Convert(text));
    state.SetItemsProcessed(int64_t(state.iterations()) * state.range(0));
}
BENCHMARK(BM_Convert)->Apply(Sizes);

void BM_IcuShape(benchmark::State& state)
{
    const auto text = SampleText(size_t(state.range(0)));
    for (auto _ : state) {
        std::u16string out(text.size(), u'\0');
        UErrorCode status = U_ZERO_ERROR;
        const int32_t length = u_shapeArabic(text.data(), int32_t(text.size()), out.data(), int32_t(out.size()),
            U_SHAPE_LETTERS_SHAPE | U_SHAPE_LENGTH_GROW_SHRINK | U_SHAPE_TEXT_DIRECTION_LOGICAL, &status);
        out.resize(size_t(std::max(length, 0)));
        benchmark::DoNotOptimize(out);
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * state.range(0));
}
BENCHMARK(BM_IcuShape)->Apply(Sizes);

void BM_Reverse(benchmark::State& state)
{
    Engine::Player player;
    const auto text = ArabicTextTool::Convert(SampleText(size_t(state.range(0))));
    const auto lines = Lines(text.size());
    for (auto _ : state)
        benchmark::DoNotOptimize(ArabicTextTool::Reverse(text, lines, true));
    state.SetItemsProcessed(int64_t(state.iterations()) * state.range(0));
}
BENCHMARK(BM_Reverse)->Apply(Sizes);

void BM_IcuBidi(benchmark::State& state)
{
    Engine::Player player;
    const auto text = ArabicTextTool::Convert(SampleText(size_t(state.range(0))));
    const auto lines = Lines(text.size());
    std::unique_ptr<UBiDi, decltype(&ubidi_close)> bidi(ubidi_open(), &ubidi_close);
    for (auto _ : state) {
        std::u16string result;
        size_t start = 0;
        for (const int32_t length : lines) {
            UErrorCode status = U_ZERO_ERROR;
            ubidi_setPara(bidi.get(), text.data() + start, length, UBIDI_RTL, nullptr, &status);
            std::u16string line(size_t(length), u'\0');
            const int32_t written = ubidi_writeReordered(bidi.get(), line.data(), length, 0, &status);
            line.resize(size_t(std::max(written, 0)));
            if (!result.empty()) result += u'\n';
            result += line;
            start += size_t(length);
        }
        benchmark::DoNotOptimize(result);
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * state.range(0));
}
BENCHMARK(BM_IcuBidi)->Apply(Sizes);

} // namespace

BENCHMARK_MAIN();
