// GameUtil's paragraph way of fixing a label: paragraphs shaped whole, their laid-out lines taken back
// last first, and the colour and size tags of each line rebuilt.

#include "../ArabicTool/ArabicLog.h"
#include "Engine/GameObject.h"
#include "Engine/RectTransform.h"
#include "Engine/UI/Text.h"
#include "Scr/ArabicTool/ArabicFixer.h"
#include "Scr/Mode/GameUtil.h"
#include "Scr/Mode/Support/TextEncoding.h"
#include "Support/TestData.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using Engine::UI::Text;
using TextEncoding::ToUtf16;
using TextEncoding::ToUtf8;

const std::string kBa = "\u0628";

// The label at font size 10 and 25 wide lays five units on a line.
constexpr int kUnitsPerLine = 5;

// What the paragraph method shows for tag-free paragraphs: each shaped paragraph cut into lines of
// five units, last line first, every line ended by a line feed.
std::string Expected(const std::vector<std::string>& paragraphs)
{
    std::string out;
    for (const auto& paragraph : paragraphs) {
        const std::u16string shaped = ToUtf16(ArabicTool::ArabicFixer::Fix(paragraph, false, false, true));
        std::vector<std::u16string> lines;
        for (size_t start = 0; start < shaped.size(); start += kUnitsPerLine)
            lines.push_back(shaped.substr(start, kUnitsPerLine));
        for (auto line = lines.rbegin(); line != lines.rend(); ++line)
            out += ToUtf8(*line) + "\n";
    }
    return out;
}

class GameUtilArabicParagraph : public ::testing::Test {
protected:
    GameUtilArabicParagraph()
    {
        text = Engine::GameObject::CreateUI("label")->AddComponent<Text>();
        text->fontSize = 10;
        text->rectTransform()->SetSizeDelta({25.0f, 10000.0f});
    }

    std::string Fix(const std::string& content)
    {
        text->SetText(content);
        GameUtil::ArabicFixerSupportFix(*text);
        return text->text();
    }

    ArabicLog log;
    std::shared_ptr<Text> text;
};

TEST_F(GameUtilArabicParagraph, TakesEveryParagraphsLinesBackLastFirst)
{
    struct Case {
        const char* name;
        std::string content;
        std::string shown;
    };
    const Case kCases[] = {
        {"nothing to shape", "abc-123", "abc-123"},
        {"empty", "", ""},
        {"one line", Repeat(kBa, 3), Expected({Repeat(kBa, 3)})},
        {"three lines", Repeat(kBa, 12), Expected({Repeat(kBa, 12)})},
        {"fewer lines than the paragraph before", Repeat(kBa, 12) + "\n" + Repeat(kBa, 3),
            Expected({Repeat(kBa, 12), Repeat(kBa, 3)})},
        {"an empty paragraph shows nothing", Repeat(kBa, 3) + "\n\n" + Repeat(kBa, 2),
            Expected({Repeat(kBa, 3), Repeat(kBa, 2)})},
        {"Latin and digits kept", kBa + " ab 12", Expected({kBa + " ab 12"})},
        {"more than a hundred lines", Repeat(kBa, 5 * 150), Expected({Repeat(kBa, 5 * 150)})},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Fix(c.content), c.shown);
    }
    EXPECT_EQ(std::count(kCases[7].shown.begin(), kCases[7].shown.end(), '\n'), 150);
}

TEST_F(GameUtilArabicParagraph, RebuildsTheTagsOfEachLine)
{
    text->rectTransform()->SetSizeDelta({1000.0f, 10000.0f});
    const std::string word = Repeat(kBa, 3);
    const std::string shaped = ArabicTool::ArabicFixer::Fix(word, false, false, true);
    const std::pair<std::string, std::string> kCases[] = {
        {"<color=red>" + word + "</color>", "<color=red>" + shaped + "</color>\n"},
        {"<size=20>" + word + "</size>", "<size=20>" + shaped + "</size>\n"},
        // Colour outside size: the rebuilt line opens size first and closes colour first.
        {"<color=red><size=20>" + word + "</size></color>", "<size=20><color=red>" + shaped + "</color></size>\n"},
    };
    for (const auto& [content, shown] : kCases) {
        SCOPED_TRACE(content);
        EXPECT_EQ(Fix(content), shown);
    }
}

TEST(GameUtilArabicTags, RebuildsOneKindOfTagForTheReversedOrder)
{
    struct Case {
        const char* line;
        const char* type;
        const char* rebuilt;
    };
    const Case kCases[] = {
        {"X", "size", "X"},
        {">/color<X>color=red<", "color", "<color=red>X</color>"},
        {"A>size=9<B", "size", "A<size=9>B"},
        {"A>/size<B", "size", "A</size>B"},
        {">/color<A>color=1<>/color<B>color=2<", "color", "<color=2>A</color><color=1>B</color>"},
        {"A<b>B", "color", "AbB"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(GameUtil::ArabicWithRichText(c.line, c.type), c.rebuilt);
    }
}

TEST(GameUtilArabicTags, RebuildsColourAndSizeTogether)
{
    const std::pair<std::string, std::string> kCases[] = {
        {"X", "X"},
        {">/color<>/size<X>color=red<>size=9<", "<size=9><color=red>X</color></size>"},
        {"A>/size<>/color<B", "A</color></size>B"},
        // One tag with a value where two are opened: the missing one opens nothing.
        {"X>color=red<>size<", "X<color=red>"},
        {"X>size<>color<", "X</color></size>"},
    };
    for (const auto& [line, rebuilt] : kCases) {
        SCOPED_TRACE(line);
        EXPECT_EQ(GameUtil::ArabicWithColorAndSize(line), rebuilt);
    }
}

TEST(GameUtilArabicTags, ColourAndSizeSplitIntoNinetyNinePiecesAtMost)
{
    const std::string line = Repeat("x>size<>size<", 100);
    EXPECT_EQ(GameUtil::ArabicWithColorAndSize(line), Repeat("x</color></size>", 98) + "x^^x^^");
}

} // namespace
