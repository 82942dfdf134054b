/*
 * Pins how plain Arabic letters become positional presentation forms by passing UTF-16 text to
 * ArabicFixer::Fix and comparing the whole result. One table drives the general cases; separate
 * tests cover the short overloads, the line break of each platform, taking marks out and putting
 * them back, the position predicates and the letter table. The fixer's options are static fields
 * of ArabicFixerTool and the platform is set process-wide, so a test whose result depends on line
 * breaks selects its platform before it calls Fix.
 */
#include "Scr/ArabicTool/ArabicFixer.h"

#include "ArabicLog.h"
#include "Scr/ArabicTool/ArabicFixerTool.h"
#include "Scr/ArabicTool/ArabicTable.h"
#include "Scr/ArabicTool/GeneralArabicLetters.h"
#include "Scr/ArabicTool/IsolatedArabicLetters.h"

#include <gtest/gtest.h>

#include <string>

using namespace ArabicTool;

namespace {

// One call of the four-argument Fix: the text, the three flags in call order and the exact result.
// The name only labels a failure.
struct FixCase {
    const char* name;
    std::u16string in;
    bool showTashkeel;
    bool useHinduNumbers;
    bool rtl;
    std::u16string out;
};

// u0628 ba, u062A ta, u0644 lam, u0627 alef, u0629 teh marbuta, u0649 alef maksura, u06CC Farsi yeh.
const FixCase kFix[] = {
    {"empty", u"", false, false, false, u""},
    {"latin unchanged", u"Hello, world! 1+2=3 a..b x -- y", false, false, false, u"Hello, world! 1+2=3 a..b x -- y"},
    {"latin kept in rtl", u"abc 123", false, false, true, u"abc 123"},
    {"digits before a letter in rtl", u"\u0628 12", false, false, true, u"12 \u0628"},
    {"lone letter keeps its general form", u"\u0628", false, false, false, u"\u0628"},
    {"initial and final", u"\u0628\u0628", false, false, false, u"\uFE91\uFE90"},
    {"medial", u"\u0628\u0628\u0628", false, false, false, u"\uFE91\uFE92\uFE90"},
    {"lam alef isolated", u"\u0644\u0627", false, false, false, u"\uFEFB"},
    {"lam alef final", u"\u0628\u0644\u0627", false, false, false, u"\uFE91\uFEFC"},
    {"lam alef madda", u"\u0644\u0622", false, false, false, u"\uFEF5"},
    {"lam alef hamza below after a letter", u"\u0628\u0644\u0625", false, false, false, u"\uFE91\uFEFA"},
    {"marks removed, letters join", u"\u0628\u064E\u0628\u0651", false, false, false, u"\uFE91\uFE90"},
    {"marks put back", u"\u0628\u064E\u0628", true, false, false, u"\uFE91\u064E\uFE90"},
    {"leading mark put back", u"\u064E\u0628\u0628", true, false, false, u"\u064E\uFE91\uFE90"},
    {"alef maksura as Farsi yeh", u"\u0628\u0649\u0628\u0649", false, false, false, u"\uFE91\uFBFF\uFE92\uFBFD"},
    {"Farsi yeh", u"\u06CC\u0628", false, false, false, u"\uFBFE\uFE90"},
    {"teh marbuta does not join", u"\u0628\u0629\u0628", false, false, false, u"\uFE91\uFE94\u0628"},
    {"after star", u"*\u0628\u0628", false, false, false, u"*\uFE91\uFE90"},
    {"after punctuation", u"!\u0628", false, false, false, u"!\u0628"},
    {"after a latin letter", u"a\u0628\u0628", false, false, false, u"a\uFE92\uFE90"},
    {"after an Arabic-Indic digit", u"\u0661\u0628", false, false, false, u"\u0661\uFE90"},
    {"bracket mirrored", u"\u0628(\u0628", false, false, false, u"\u0628)\u0628"},
    {"Hindu numbers", u"12 \u0628", false, true, false, u"\u0661\u0662 \u0628"},
    {"byte-order mark unchanged", u"\uFEFFabc", false, false, false, u"\uFEFFabc"},
    {"presentation forms unchanged", u"\uFE91\uFE90 \uFE8D", false, false, false, u"\uFE91\uFE90 \uFE8D"},
    {"only line breaks", u"\n\n", false, false, false, u"\n\n"},
    {"lines shaped one by one", u"\u0628\n\u0628\u0628", false, false, false, u"\u0628\n\uFE91\uFE90"},
};

} // namespace

TEST(ArabicFixer, ShapesByTheTable)
{
    Engine::Player player;
    // A line feed breaks lines on the phone platforms.
    Engine::Application::SetPlatform(Engine::RuntimePlatform::Android);
    // The forms show in the ba rows: three in a row give FE91 (initial), FE92 (medial) and FE90
    // (final), while a lone ba stays 0628 and is not turned into its isolated form.
    for (const auto& c : kFix) {
        SCOPED_TRACE(c.name);
        // The rtl flag moves digits only when Arabic is present: ba, space, 12 comes back as 12,
        // space, ba, but "abc 123" is unchanged.
        EXPECT_EQ(ArabicFixer::Fix(c.in, c.showTashkeel, c.useHinduNumbers, c.rtl), c.out);
    }
}

TEST(ArabicFixer, ShortFormClearsTheOptions)
{
    Engine::Player player;
    // Passes true for both options first, so the false values read further down must come from the
    // short call and not from the fields' starting state.
    ArabicFixer::Fix(u"1", true, true, false);
    // With both options off the 1 stays a Latin digit and the mark 064E is dropped. The ba takes
    // its final form because it follows a digit.
    EXPECT_EQ(ArabicFixer::Fix(u"1\u0628\u064E", false), u"1\uFE90");
    EXPECT_FALSE(ArabicFixerTool::showTashkeel);
    EXPECT_FALSE(ArabicFixerTool::useHinduNumbers);
    // The std::string overload works on UTF-8: D8 A8 is ba, and the result holds FE91 and FE90 in
    // three bytes each.
    EXPECT_EQ(ArabicFixer::Fix(std::string("\xD8\xA8\xD8\xA8"), false), "\xEF\xBA\x91\xEF\xBA\x90");
}

TEST(ArabicFixer, WindowsPlayerBreaksLinesWithCrLf)
{
    Engine::Player player;
    Engine::Application::SetPlatform(Engine::RuntimePlatform::WindowsPlayer);
    // Shaping restarts at each line, so the ba after the break counts as a lone letter and keeps
    // 0628 instead of joining the two before it.
    EXPECT_EQ(ArabicFixer::Fix(u"\u0628\u0628\n\u0628", false), u"\uFE91\uFE90\r\n\u0628");
    // An existing CR LF must not grow into CR CR LF, while the bare line feed at the end gains its
    // CR.
    EXPECT_EQ(ArabicFixer::Fix(u"a\r\nb\n", false), u"a\r\nb\r\n");
    Engine::Application::SetPlatform(Engine::RuntimePlatform::Android);
    // With a plain line feed as the break, the CR is ordinary text and stays where it was.
    EXPECT_EQ(ArabicFixer::Fix(u"a\r\nb\n", false), u"a\r\nb\n");
}

TEST(ArabicFixerTool, TashkeelOutAndBack)
{
    std::vector<TashkeelLocation> marks;
    // Positions index the text with its marks still in. FC60 at index 3 is removed without a
    // record but still counts, which puts 0652 at position 4.
    EXPECT_EQ(ArabicFixerTool::RemoveTashkeel(u"\u0628\u064B\u0628\uFC60\u0652", marks), u"\u0628\u0628");
    ASSERT_EQ(marks.size(), 2u);
    EXPECT_EQ(marks[0].tashkeel, u'\u064B');
    EXPECT_EQ(marks[0].position, 1);
    EXPECT_EQ(marks[1].position, 4);
    // Positions refer to the finished text: the mark for index 1 goes in first and moves the
    // second ba to index 2, so index 3 is the end.
    EXPECT_EQ(ArabicFixerTool::ReturnTashkeel(u"\u0628\u0628", {{u'\u064B', 1}, {u'\u0652', 3}}),
        u"\u0628\u064B\u0628\u0652");
}

TEST(ArabicFixerTool, Classification)
{
    EXPECT_TRUE(ArabicFixerTool::IsIgnoredCharacter(u'a'));
    EXPECT_TRUE(ArabicFixerTool::IsIgnoredCharacter(u'\u0628'));
    // The isolated presentation forms are the ones not ignored; a letter still in its general
    // form, such as 0628 above, is ignored just like a Latin one.
    EXPECT_FALSE(ArabicFixerTool::IsIgnoredCharacter(u'\uFE8F'));
    EXPECT_FALSE(ArabicFixerTool::IsIgnoredCharacter(u'\uFB56'));
    // Isolated ba, ba, alef, ba. Alef joins only to the letter before it, so index 2 finishes the
    // word, and the last ba has no neighbour to join and is neither leading nor finishing.
    const std::u16string letters = u"\uFE8F\uFE8F\uFE8D\uFE8F";
    EXPECT_TRUE(ArabicFixerTool::IsLeadingLetter(letters, 0));
    EXPECT_TRUE(ArabicFixerTool::IsMiddleLetter(letters, 1));
    EXPECT_TRUE(ArabicFixerTool::IsFinishingLetter(letters, 2));
    EXPECT_FALSE(ArabicFixerTool::IsMiddleLetter(letters, 2));
    EXPECT_FALSE(ArabicFixerTool::IsFinishingLetter(letters, 3));
    EXPECT_FALSE(ArabicFixerTool::IsLeadingLetter(letters, 3));
}

TEST(ArabicTable, MapsTheKnownLetters)
{
    const auto& table = ArabicTable::ArabicMapper();
    // The mapper is one shared object, so both calls must give the same address.
    EXPECT_EQ(&table, &ArabicTable::ArabicMapper());
    EXPECT_EQ(table.Convert(int32_t(GeneralArabicLetters::Lam)), int32_t(IsolatedArabicLetters::Lam));
    EXPECT_EQ(table.Convert(int32_t(GeneralArabicLetters::AlefMagsora)), int32_t(IsolatedArabicLetters::AlefMaksora));
    // FBFC is the isolated Farsi yeh; this mapping is why alef maksura comes out of Fix as FBFF
    // and FBFD.
    EXPECT_EQ(table.Convert(int32_t(GeneralArabicLetters::AlefMagsora)), 0xFBFC);
    EXPECT_EQ(table.Convert(int32_t(GeneralArabicLetters::PersianZe)), 0xFB8A);
    // A value with no entry comes back as it went in, be it tatweel, a Latin letter or a negative
    // number.
    EXPECT_EQ(table.Convert(0x0640), 0x0640);
    EXPECT_EQ(table.Convert('a'), 'a');
    EXPECT_EQ(table.Convert(-1), -1);
}
