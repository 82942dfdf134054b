// Arabic shaping and line reordering beside ICU in the same run: Convert against u_shapeArabic on the
// same text, Reverse of tag-free lines against ICU bidi reordering each line, and the label fix as the
// scripts call it (UTF-8 text in and out, layout included) against ICU shaping then bidi per line on
// the same UTF-8 text. The reporter prints the ratio ours / ICU of each repetition and their minimum,
// median and maximum; run with --benchmark_enable_random_interleaving=true to interleave them.

#include "Engine/GameObject.h"
#include "Engine/Player.h"
#include "Engine/RectTransform.h"
#include "Engine/UI/Text.h"
#include "RatioReporter.h"
#include "Scr/ArabicTool/ArabicTextTool.h"
#include "Scr/Mode/GameUtil.h"
#include "Scr/Mode/Support/TextEncoding.h"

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

void Convert(benchmark::State& state, size_t units)
{
    Engine::Player player;
    const auto text = SampleText(units);
    for (auto _ : state)
        benchmark::DoNotOptimize(ArabicTextTool::Convert(text));
}

std::u16string IcuShape(std::u16string_view text)
{
    std::u16string out(text.size(), u'\0');
    UErrorCode status = U_ZERO_ERROR;
    const int32_t length = u_shapeArabic(text.data(), int32_t(text.size()), out.data(), int32_t(out.size()),
        U_SHAPE_LETTERS_SHAPE | U_SHAPE_LENGTH_GROW_SHRINK | U_SHAPE_TEXT_DIRECTION_LOGICAL, &status);
    out.resize(size_t(std::max(length, 0)));
    return out;
}

void IcuShapeOnly(benchmark::State& state, size_t units)
{
    const auto text = SampleText(units);
    for (auto _ : state)
        benchmark::DoNotOptimize(IcuShape(text));
}

void Reverse(benchmark::State& state, size_t units)
{
    Engine::Player player;
    const auto text = ArabicTextTool::Convert(SampleText(units));
    const auto lines = Lines(text.size());
    for (auto _ : state)
        benchmark::DoNotOptimize(ArabicTextTool::Reverse(text, lines, true));
}

// Each line reordered right to left on its own, the lines joined by line feeds.
std::u16string IcuReorder(UBiDi* bidi, std::u16string_view text, const std::vector<int32_t>& lines)
{
    std::u16string result;
    size_t start = 0;
    for (const int32_t length : lines) {
        UErrorCode status = U_ZERO_ERROR;
        ubidi_setPara(bidi, text.data() + start, length, UBIDI_RTL, nullptr, &status);
        std::u16string line(size_t(length), u'\0');
        const int32_t written = ubidi_writeReordered(bidi, line.data(), length, 0, &status);
        line.resize(size_t(std::max(written, 0)));
        if (!result.empty()) result += u'\n';
        result += line;
        start += size_t(length);
    }
    return result;
}

void IcuBidi(benchmark::State& state, size_t units)
{
    Engine::Player player;
    const auto text = ArabicTextTool::Convert(SampleText(units));
    const auto lines = Lines(text.size());
    std::unique_ptr<UBiDi, decltype(&ubidi_close)> bidi(ubidi_open(), &ubidi_close);
    for (auto _ : state)
        benchmark::DoNotOptimize(IcuReorder(bidi.get(), text, lines));
}

// A label kLineLength units wide at its font size, on which the script's text is set and fixed.
void TextFix(benchmark::State& state, size_t units)
{
    Engine::Player player;
    const std::string text = TextEncoding::ToUtf8(SampleText(units));
    auto label = Engine::GameObject::CreateUI("label")->AddComponent<Engine::UI::Text>();
    label->rectTransform()->SetSizeDelta({float(kLineLength) * float(label->fontSize) * 0.5f, 10000.0f});
    for (auto _ : state) {
        label->SetText(text);
        GameUtil::ArabicTextFix(label.get());
        benchmark::DoNotOptimize(label->text().data());
    }
}

void IcuShapeAndBidi(benchmark::State& state, size_t units)
{
    const std::string text = TextEncoding::ToUtf8(SampleText(units));
    std::unique_ptr<UBiDi, decltype(&ubidi_close)> bidi(ubidi_open(), &ubidi_close);
    for (auto _ : state) {
        const std::u16string shaped = IcuShape(TextEncoding::ToUtf16(text));
        const std::string shown = TextEncoding::ToUtf8(IcuReorder(bidi.get(), shaped, Lines(shaped.size())));
        benchmark::DoNotOptimize(shown.data());
    }
}

struct Measured {
    const char* label;
    void (*ours)(benchmark::State&, size_t);
    void (*icu)(benchmark::State&, size_t);
    size_t units;
};

const Measured kMeasured[] = {
    {"Convert/300", Convert, IcuShapeOnly, 300},
    {"Convert/3000", Convert, IcuShapeOnly, 3000},
    {"Reverse/300", Reverse, IcuBidi, 300},
    {"Reverse/3000", Reverse, IcuBidi, 3000},
    {"ArabicTextFix/3000", TextFix, IcuShapeAndBidi, 3000},
};

constexpr int kRepetitions = 10;

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    std::vector<RatioReporter::Pair> pairs;
    for (const auto& m : kMeasured) {
        const std::string ours = std::string("Ours/") + m.label;
        const std::string icu = std::string("Icu/") + m.label;
        benchmark::RegisterBenchmark(ours.c_str(), m.ours, m.units)->Repetitions(kRepetitions);
        benchmark::RegisterBenchmark(icu.c_str(), m.icu, m.units)->Repetitions(kRepetitions);
        pairs.push_back({m.label, ours, icu});
    }
    RatioReporter reporter("ours / ICU", std::move(pairs));
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatios();
    benchmark::Shutdown();
    return 0;
}
