/*
 * Covers the shaping of Arabic runs by Convert and the reordering of lines by Reverse, together
 * with the tag lookup and the limits both depend on. Tables hold inputs whose results are compared
 * in full, and problems that Reverse reports without throwing are read back through ArabicLog. The
 * tag list and the string capacity are static state shared by the tests: CustomTags registers <u>
 * and leaves it in the list, so FindNextTag, which expects <u> to be unknown, stands before it.
 */
#include "Scr/ArabicTool/ArabicTextTool.h"

#include "ArabicLog.h"
#include "Scr/Mode/Support/TextEncoding.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

using namespace ArabicTool;

namespace {

// Two Arabic words of distinct letters, so that a reversal shows: ba ta and jeem hah.
const std::u16string kA1 = u"\u0628\u062A";
const std::u16string kA1Reversed = u"\u062A\u0628";
const std::u16string kA2 = u"\u062C\u062D";
const std::u16string kA2Reversed = u"\u062D\u062C";

// Gives the UTF-8 text that the std::string overloads take and return.
std::string U8(const std::u16string& units)
{
    return TextEncoding::ToUtf8(units);
}

// The first message with this exact text decides: it must be a warning, and the same text logged
// with another type gives false.
bool Logged(const ArabicLog& log, const std::string& message)
{
    for (const auto& [type, text] : log.messages)
        if (text == message) return type == Engine::LogType::Warning;
    return false;
}

// One call of Convert and its exact result.
struct ConvertCase {
    const char* name;
    std::u16string in;
    std::u16string out;
};

// Text without Arabic gives an empty result, not a copy of the input. The NUL row passes its
// lengths explicitly because a plain literal would end at the NUL; of its four units only the
// first ba and the NUL come back.
const ConvertCase kConvert[] = {
    {"no Arabic", u"abc 123", u""},
    {"empty", u"", u""},
    {"only Arabic runs shaped", u"Hi <b>\u0628\u0628</b> 12!", u"Hi <b>\uFE91\uFE90</b> 12!"},
    {"space joins the following run", u"a \u0628\u0628", u"a \uFE91\uFE90"},
    {"marks disappear", u"\u0628\u064E\u0628", u"\uFE91\uFE90"},
    {"NUL ends the scan", std::u16string(u"\u0628\0\u0628\u0628", 4), std::u16string(u"\u0628\0", 2)},
};

// Each entry of lines counts the units of one line, including tags and the line feed that ends it:
// "<color=#ff0000>ab" and its break are 15 + 2 + 1 = 18.
struct ReverseCase {
    const char* name;
    std::u16string in;
    std::vector<int32_t> lines;
    bool rtl;
    std::u16string out;
};

// From right to left the pieces of a line change places and Arabic words are reversed inside,
// while Latin words and numbers keep their order: ba ta, abc, jeem hah becomes hah jeem, abc, ta
// ba. A tag still open at a line's end is closed there and opened again on the next line.
const ReverseCase kReverse[] = {
    {"empty text", u"", {3}, true, u""},
    {"no lengths", u"abc", {}, true, u""},
    {"latin kept", u"hello world", {11}, true, u"hello world"},
    {"two Arabic sentences around a latin word", kA1 + u" abc " + kA2, {11}, true,
        kA2Reversed + u" abc " + kA1Reversed},
    {"full stop to the front", kA1 + u" abc.", {7}, true, u".abc " + kA1Reversed},
    {"exclamation to the front, spaces exchanged", kA1 + u" hi! ", {7}, true, u" !hi " + kA1Reversed},
    {"lead and trail as trimmed", kA1 + u"\tabc", {6}, true, u"abc\t" + kA1Reversed},
    {"number after Arabic", kA1 + u" 123.", {7}, false, kA1Reversed + u" .123"},
    {"bold word then a second sentence", u"<b>" + kA1 + u"</b>" + kA2, {11}, true,
        kA2Reversed + u"<b>" + kA1Reversed + u"</b>"},
    {"Arabic-Indic digits keep their order", kA1 + u" \u0661\u0662", {5}, true, u"\u0661\u0662 " + kA1Reversed},
    {"brackets mirrored in Arabic context", u"(" + kA1 + u")", {4}, true, u"(" + kA1Reversed + u")"},
    {"tag across lines", u"<color=#ff0000>ab\ncd</color>", {18, 10}, true,
        u"<color=#ff0000>ab</color>\n<color=#ff0000>cd</color>"},
    {"tag over three lines", u"<b>a\nb\nc</b>", {5, 2, 5}, true, u"<b>a</b>\n<b>b</b>\n<b>c</b>"},
    {"blank line not doubled", u"a\n\nb", {2, 1, 1}, true, u"a\n\nb"},
    {"stray angle bracket", u"a < b", {5}, true, u"a < b"},
};

} // namespace

TEST(ArabicTextTool, ArabicRanges)
{
    // Probes both edges of each of the four ranges and the unit just outside them. FEFF, the
    // byte-order mark, falls inside the last range and counts as Arabic.
    const std::pair<char16_t, bool> cases[] = {{0x05FF, false}, {0x0600, true}, {0x06FF, true}, {0x0700, false},
        {0x074F, false}, {0x0750, true}, {0x077F, true}, {0x0780, false}, {0xFB4F, false}, {0xFB50, true},
        {0xFDFF, true}, {0xFE00, false}, {0xFE6F, false}, {0xFE70, true}, {0xFEFF, true}, {0xFF00, false}};
    for (const auto& [unit, arabic] : cases)
        EXPECT_EQ(ArabicTextTool::IsArabicChar(unit), arabic) << int(unit);
    EXPECT_TRUE(ArabicTextTool::HasArabicChar(std::string_view("a\xD8\xA8")));
    EXPECT_FALSE(ArabicTextTool::HasArabicChar(std::string_view("abc")));
}

TEST(ArabicTextTool, ConvertShapesArabicRuns)
{
    Engine::Player player;
    for (const auto& c : kConvert) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ArabicTextTool::Convert(c.in), c.out);
    }
    // A missing text gives an empty string, not an error.
    EXPECT_EQ(ArabicTextTool::Convert(std::optional<std::string>()), "");
    // The space before the first ba does not count as a letter to join to, so the pair still
    // begins with the initial form.
    EXPECT_EQ(ArabicTextTool::Convert(std::optional<std::string>("x \xD8\xA8\xD8\xA8")), "x \xEF\xBA\x91\xEF\xBA\x90");
}

TEST(ArabicTextTool, ReverseByLine)
{
    ArabicLog log;
    for (const auto& c : kReverse) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ArabicTextTool::Reverse(c.in, c.lines, c.rtl), c.out);
    }
    EXPECT_EQ(ArabicTextTool::Reverse(std::string("a"), std::vector<int32_t> {1}, true), "a");
}

TEST(ArabicTextTool, OverlongAndNegativeLengths)
{
    ArabicLog log;
    // The first line takes "ab" and leaves one unit, so the length 5 is cut to that rest. The
    // warning names the length asked for (5), the units left (1) and the total (3).
    EXPECT_EQ(ArabicTextTool::Reverse(u"abc", std::vector<int32_t> {2, 5}, true), u"ab\nc");
    EXPECT_TRUE(Logged(log, "[ArabicTool]length is big:5 text.Length:1 text total: 3"));
    // A negative length is reported and skipped without producing a line, so no break stands
    // before "abc".
    EXPECT_EQ(ArabicTextTool::Reverse(u"abc", std::vector<int32_t> {-1, 3}, true), u"abc");
    EXPECT_TRUE(Logged(log, "[ArabicTool]length is negative:-1"));
}

TEST(ArabicTextTool, ReverseOnlyLineLengths)
{
    Engine::Player player;
    // Without a list of lengths the lines follow the line feeds in the text itself.
    EXPECT_EQ(ArabicTextTool::ReverseOnly("<b>a\nb</b>"), "<b>a</b>\n<b>b</b>");
    // The part that is not a number acts as a length of zero and yields an empty line between "ab"
    // and "cd".
    EXPECT_EQ(ArabicTextTool::ReverseOnly("abcd", "2|x|2"), "ab\n\ncd");
    EXPECT_EQ(ArabicTextTool::ReverseOnly(U8(kA1 + u"ab"), "2|2"), U8(kA1Reversed + u"\nab"));
    // Reverses whole characters, not bytes, so the two bytes of ba stay in order. The expected
    // literal is split because b and a are hex digits and would otherwise be read as part of the
    // \xA8 escape.
    EXPECT_EQ(ArabicTextTool::ReverseString("ab\xD8\xA8"),
        "\xD8\xA8"
        "ba");
}

TEST(ArabicTextTool, TagBalanceDiagnostics)
{
    struct Case {
        std::u16string in;
        std::vector<std::string> logs;
    };
    // An end tag with no start, a start met by the wrong end, and the same mismatch around Arabic
    // text, which is reported from the step that swaps tags.
    const Case cases[] = {
        {u"x</b>", {"[ArabicTool]结束标签没有配套的开始标签"}},
        {u"<b>x</i>", {"[ArabicTool]开始标签，不匹配结束标签</b>", "[ArabicTool]有{}标签不匹配.1"}},
        {u"<b>" + kA1 + u"</i>", {"[ArabicTool][SwapTag]开始标签{st2。start}不匹配结束标签{outTag.end}.<b>|<i>"}},
    };
    for (const auto& c : cases) {
        // A new log for each case, so a message left by an earlier case cannot satisfy this one.
        ArabicLog log;
        ArabicTextTool::Reverse(c.in, std::vector<int32_t> {int32_t(c.in.size())}, true);
        for (const auto& message : c.logs)
            EXPECT_TRUE(Logged(log, message)) << message;
    }
}

TEST(ArabicTextTool, FindNextTag)
{
    TagSt tag;
    TagType type = TagType::TAG_TYPE_UNKNOW;
    // The lone bracket at index 2 is passed over because no known tag begins there; the match
    // starts at index 6 and is nine units long.
    ASSERT_TRUE(ArabicTextTool::FindNextTag(u"a < b <size=20>c</size>", 0, tag, type));
    EXPECT_EQ(type, TagType::TAG_TYPE_START);
    EXPECT_EQ(tag.start, u"<size=20>");
    EXPECT_EQ(tag.end, u"</size>");
    EXPECT_EQ(tag.pos, 6);
    EXPECT_EQ(tag.len, 9);
    ASSERT_TRUE(ArabicTextTool::FindNextTag(u"a < b <size=20>c</size>", 15, tag, type));
    EXPECT_EQ(type, TagType::TAG_TYPE_END);
    // An end tag carries no value, so its start holds the listed prefix and not the "<size=20>"
    // found before.
    EXPECT_EQ(tag.start, u"<size=");
    EXPECT_EQ(tag.pos, 16);
    // Nothing is found for a tag that is cut off, for one that is not in the list, or for a
    // negative start position.
    EXPECT_FALSE(ArabicTextTool::FindNextTag(u"<b", 0, tag, type));
    EXPECT_FALSE(ArabicTextTool::FindNextTag(u"<u>", 0, tag, type));
    EXPECT_FALSE(ArabicTextTool::FindNextTag(u"<b>", -1, tag, type));
    const TagSt fresh;
    EXPECT_EQ(fresh.pos, -1);
    EXPECT_EQ(fresh.line, -1);
    EXPECT_EQ(int32_t(TagType::TAG_TYPE_UNKNOW), -1);
}

TEST(ArabicTextTool, CustomTags)
{
    ArabicLog log;
    const auto& list = ArabicTextTool::TagList();
    // A lower bound, since custom tags are added to this same list; the built-in ones keep the
    // indices checked below.
    ASSERT_GE(list.size(), 4u);
    // Stops after the equals sign because a value and the closing bracket follow in the text.
    EXPECT_EQ(list[0].start, u"<size=");
    EXPECT_EQ(list[3].end, u"</i>");
    const std::vector<int32_t> lines {5, 5};
    // While <u> is unknown it is plain text, so the break does not close and reopen it. The same
    // call after registration gives the other result.
    EXPECT_EQ(ArabicTextTool::Reverse(u"<u>x\ny</u>", lines, true), u"<u>x\ny</u>");
    EXPECT_FALSE(ArabicTextTool::AddCustomTag(u"u>", u"</u>"));
    EXPECT_TRUE(Logged(log, "[ArabicTool]Wrong tag style."));
    EXPECT_TRUE(ArabicTextTool::AddCustomTag(u"<u>", u"</u>"));
    EXPECT_EQ(ArabicTextTool::Reverse(u"<u>x\ny</u>", lines, true), u"<u>x</u>\n<u>y</u>");
    // Both halves are present by now, and the end tag is the one reported.
    EXPECT_FALSE(ArabicTextTool::AddCustomTag(u"<u>", u"</u>"));
    EXPECT_TRUE(Logged(log, "[ArabicTool]The end tag already exist."));
    // The end tag is new here, so the check on the start tag is the one that refuses the pair.
    EXPECT_FALSE(ArabicTextTool::AddCustomTag(u"<b>", u"</bold>"));
    EXPECT_TRUE(Logged(log, "[ArabicTool]The start tag already exist."));
}

TEST(ArabicTextTool, BlockLimit)
{
    Engine::Player player;
    // Each ba and a pair makes one Arabic and one Latin block, so 512 pairs give 1024 blocks,
    // which is still accepted. One more ba makes 1025, and both functions throw.
    std::u16string text;
    for (int i = 0; i < 512; ++i)
        text += u"\u0628a";
    EXPECT_FALSE(ArabicTextTool::Convert(text).empty());
    EXPECT_THROW(ArabicTextTool::Convert(text + u"\u0628"), std::out_of_range);
    EXPECT_THROW(ArabicTextTool::Reverse(text + u"\u0628", std::vector<int32_t> {1025}, true), std::out_of_range);
}

TEST(ArabicTextTool, StringCapacity)
{
    const int32_t before = ArabicTextTool::INIT_STRING_LENGTH;
    EXPECT_EQ(before, 128);
    // The capacity is only a matter of storage: neither a negative nor a huge value may change a
    // result or make the call fail.
    ArabicTextTool::SetNewStringCapacity(-5);
    EXPECT_EQ(ArabicTextTool::Reverse(u"ab", std::vector<int32_t> {2}, true), u"ab");
    ArabicTextTool::SetNewStringCapacity(1 << 30);
    EXPECT_EQ(ArabicTextTool::Reverse(u"ab", std::vector<int32_t> {2}, true), u"ab");
    // Puts back the value read at the start, as later tests share it.
    ArabicTextTool::SetNewStringCapacity(before);
}
