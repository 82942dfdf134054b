// The shaping and the line reordering against ICU on random input.

#include "Scr/ArabicTool/ArabicFixer.h"
#include "Scr/ArabicTool/ArabicTable.h"
#include "Scr/ArabicTool/ArabicTextTool.h"

#include "ArabicLog.h"

#include <gtest/gtest.h>
#include <unicode/ubidi.h>
#include <unicode/ushape.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

using namespace ArabicTool;

namespace {

// Letters on which the two agree in every position: the 41 of the table other than U+0649, which is
// shaped here with the four Farsi yeh forms, where ICU joins it on the right only with the alef
// maksura forms U+FEEF and U+FEF0.
const std::u16string kSharedLetters = u"\u0621\u0622\u0623\u0624\u0625\u0626\u0627\u0628\u0629\u062A\u062B\u062C"
                                      u"\u062D\u062E\u062F\u0630\u0631\u0632\u0633\u0634\u0635\u0636\u0637\u0638"
                                      u"\u0639\u063A\u0641\u0642\u0643\u0644\u0645\u0646\u0647\u0648\u064A\u067E"
                                      u"\u0686\u0698\u06A9\u06AF\u06CC";
// Vowel marks and similar signs that sit on a letter. They do not change how the letters around
// them join.
const std::u16string kMarks = u"\u064B\u064C\u064D\u064E\u064F\u0650\u0651\u0652";

// Returns ICU's contextual forms in logical order. Lam and alef can merge into one character, so
// the result may be shorter than the input; the buffer has room to spare and is cut to the length
// ICU reports.
std::u16string IcuShape(const std::u16string& text)
{
    std::u16string out(text.size() * 2 + 4, u'\0');
    UErrorCode status = U_ZERO_ERROR;
    const int32_t length = u_shapeArabic(text.data(), int32_t(text.size()), out.data(), int32_t(out.size()),
        U_SHAPE_LETTERS_SHAPE | U_SHAPE_LENGTH_GROW_SHRINK | U_SHAPE_TEXT_DIRECTION_LOGICAL, &status);
    EXPECT_TRUE(U_SUCCESS(status)) << u_errorName(status);
    // A negative length would turn into a huge size_t, so it is raised to 0.
    out.resize(size_t(std::max(length, 0)));
    return out;
}

// Returns the line in display order, with right to left as the base direction. Two Latin words
// side by side keep their order, so 'ab cd' stays as it is, while an Arabic word is reversed and a
// Latin word after it ends up on its left.
std::u16string IcuVisual(const std::u16string& text)
{
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<UBiDi, decltype(&ubidi_close)> bidi(ubidi_open(), &ubidi_close);
    ubidi_setPara(bidi.get(), text.data(), int32_t(text.size()), UBIDI_RTL, nullptr, &status);
    std::u16string out(text.size() + 4, u'\0');
    const int32_t length = ubidi_writeReordered(bidi.get(), out.data(), int32_t(out.size()), 0, &status);
    // One check is enough, since ICU functions do nothing when status already holds an error.
    EXPECT_TRUE(U_SUCCESS(status)) << u_errorName(status);
    out.resize(size_t(std::max(length, 0)));
    return out;
}

// A letter left in its general form displays as its isolated form; ICU leaves hamza so, for one.
std::u16string Isolated(std::u16string text)
{
    for (auto& c : text)
        c = char16_t(ArabicTable::ArabicMapper().Convert(c));
    return text;
}

} // namespace

TEST(ArabicDifferential, ShapingMatchesIcu)
{
    Engine::Player player;
    // A fixed seed repeats the same inputs in each run. The sequence of mt19937 is set by the
    // standard, and taking remainders avoids the library's distributions, whose results may differ
    // between platforms.
    std::mt19937 rng(101);
    int mismatches = 0;
    for (int round = 0; round < 20000; ++round) {
        std::u16string marked, plain;
        const int letters = 1 + int(rng() % 12);
        for (int i = 0; i < letters; ++i) {
            const char16_t letter = kSharedLetters[rng() % kSharedLetters.size()];
            marked += letter;
            plain += letter;
            // About one letter in four gets a mark, and only in marked.
            if (rng() % 4 == 0) marked += kMarks[rng() % kMarks.size()];
        }
        // Our side gets the marked text and ICU the plain one. They can be equal only if Fix joins
        // letters across the marks and, with these flags, returns none of them.
        const auto ours = Isolated(ArabicFixer::Fix(marked, false, false, false));
        const auto icu = Isolated(IcuShape(plain));
        // The count goes up only on a mismatch, and just the first five are printed; the final
        // check still shows the total.
        if (ours != icu && ++mismatches <= 5)
            ADD_FAILURE() << "input " << testing::PrintToString(plain) << " ours " << testing::PrintToString(ours)
                          << " ICU " << testing::PrintToString(icu);
    }
    EXPECT_EQ(mismatches, 0);
}

TEST(ArabicDifferential, ReorderingMatchesIcuBidi)
{
    Engine::Player player;
    std::mt19937 rng(102);
    int mismatches = 0;
    for (int round = 0; round < 5000; ++round) {
        std::u16string line;
        const int words = 1 + int(rng() % 8);
        for (int w = 0; w < words; ++w) {
            if (w > 0) line += u' ';
            // A word is wholly Arabic or wholly Latin, so the direction changes only at a space.
            // Which side that space belongs to depends on the words around it.
            const bool arabic = rng() % 2 == 0;
            const int length = 1 + int(rng() % 6);
            for (int i = 0; i < length; ++i)
                line += arabic ? kSharedLetters[rng() % kSharedLetters.size()] : char16_t(u'a' + rng() % 26);
        }
        // The one index passed is the length of the text, so the whole text is handled as a single
        // line, as it is on the ICU side.
        const auto ours = ArabicTextTool::Reverse(line, std::vector<int32_t> {int32_t(line.size())}, true);
        const auto icu = IcuVisual(line);
        if (ours != icu && ++mismatches <= 5)
            ADD_FAILURE() << "input " << testing::PrintToString(line) << " ours " << testing::PrintToString(ours)
                          << " ICU " << testing::PrintToString(icu);
    }
    EXPECT_EQ(mismatches, 0);
}
