// On random tagged text cut into random lines, Reverse keeps every unit of a line that is not part of
// a tag exactly once (brackets may come back mirrored).

#include "Scr/ArabicTool/ArabicTextTool.h"

#include "ArabicLog.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <string>
#include <vector>

using namespace ArabicTool;

namespace {

// Holds neither angle brackets nor a line feed: the first could form tags by chance, and the
// second would be taken for a line boundary when the output is split.
const std::u16string kUnits = u"\u0628\u062A\u062C\u062D\u0644\u0627\u0661\u0662abcXY09 .!()[]{}\"':";
// Start and end of each pair share an index, which is what the stack of open tags stores.
const std::u16string kTags[][2] = {
    {u"<b>", u"</b>"}, {u"<i>", u"</i>"}, {u"<size=20>", u"</size>"}, {u"<color=#ff0000>", u"</color>"}};

// The units of a text outside its table tags, brackets counted as their pair.
std::map<char16_t, int> PlainUnits(std::u16string_view text)
{
    // Closing brackets are counted as opening ones, so a bracket that comes back mirrored leaves
    // the counts equal.
    std::map<char16_t, int> units;
    TagSt tag;
    TagType type = TagType::TAG_TYPE_UNKNOW;
    size_t at = 0;
    auto count = [&](size_t end) {
        for (; at < end; ++at) {
            const char16_t c = text[at];
            const char16_t pair = c == u')' ? u'(' : c == u']' ? u'[' : c == u'}' ? u'{' : c;
            ++units[pair];
        }
    };
    // Counts the plain stretch before each tag, then jumps past the tag. For "<b>a)</b>" this
    // leaves one a and one opening bracket.
    while (at < text.size() && ArabicTextTool::FindNextTag(text, int32_t(at), tag, type)) {
        count(size_t(tag.pos));
        at = size_t(tag.pos + tag.len);
    }
    // Takes in what follows the last tag, or the whole text when it has none.
    count(text.size());
    return units;
}

struct TaggedText {
    std::u16string text;
    std::vector<size_t> cuts; // positions outside tags where a line may end
};

// An end tag is added only for the tag opened last, so tags nest properly; those still open when
// the loop ends stay unclosed, which puts unbalanced text into the test as well.
TaggedText RandomTaggedText(std::mt19937& rng)
{
    TaggedText t;
    std::vector<int> open;
    const int length = 1 + int(rng() % 40);
    for (int i = 0; i < length; ++i) {
        const auto pick = rng() % 10;
        if (pick == 0) {
            const int tag = int(rng() % 4);
            t.text += kTags[tag][0];
            open.push_back(tag);
        } else if (pick == 1 && !open.empty()) {
            t.text += kTags[open.back()][1];
            open.pop_back();
        } else {
            // Also reached when an end tag was picked while nothing was open.
            t.text += kUnits[rng() % kUnits.size()];
        }
        // Recorded after a whole piece has been added, so no cut falls inside a tag and the last
        // cut equals the text's length.
        t.cuts.push_back(t.text.size());
    }
    return t;
}

} // namespace

TEST(ArabicTextTool, EveryPlainUnitOfALineSurvivesOnce)
{
    ArabicLog log;
    // The fixed seed makes each run produce the same texts, so a failing round can be repeated.
    std::mt19937 rng(103);
    for (int round = 0; round < 3000; ++round) {
        const auto t = RandomTaggedText(rng);
        std::vector<size_t> ends;
        for (const size_t cut : t.cuts)
            if (rng() % 6 == 0) ends.push_back(cut);
        // The lengths have to cover the whole text, so its end is added unless the random choice
        // already took it.
        if (ends.empty() || ends.back() != t.text.size()) ends.push_back(t.text.size());
        std::vector<int32_t> lengths;
        std::vector<std::u16string_view> lines;
        size_t start = 0;
        for (const size_t end : ends) {
            lengths.push_back(int32_t(end - start));
            lines.push_back(std::u16string_view(t.text).substr(start, end - start));
            start = end;
        }
        const std::u16string out = ArabicTextTool::Reverse(t.text, lengths, true);
        std::vector<std::u16string_view> outLines;
        for (size_t from = 0;;) {
            // The input has no line feed, so each one found here separates two lines. For the last
            // line the count passed to substr is npos, which takes the rest.
            const size_t at = out.find(u'\n', from);
            outLines.push_back(std::u16string_view(out).substr(from, at == std::u16string::npos ? at : at - from));
            if (at == std::u16string::npos) break;
            from = at + 1;
        }
        SCOPED_TRACE(testing::PrintToString(t.text));
        // Stops on a mismatch before the loop below uses one index for both vectors.
        ASSERT_EQ(outLines.size(), lines.size()) << testing::PrintToString(out);
        for (size_t k = 0; k < lines.size(); ++k)
            ASSERT_EQ(PlainUnits(outLines[k]), PlainUnits(lines[k]))
                << "line " << k << ": " << testing::PrintToString(std::u16string(outLines[k]));
    }
}
