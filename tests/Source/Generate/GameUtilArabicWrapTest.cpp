// GameUtil's Arabic entry points as the scripts call them, in a state bound the way a host binds it.

#include "../../Scr/ArabicTool/ArabicLog.h"
#include "Engine/GameObject.h"
#include "Engine/RectTransform.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Slider.h"
#include "Engine/UI/Text.h"
#include "Scr/ArabicTool/ArabicFixer.h"
#include "Scr/ArabicTool/ArabicTextTool.h"
#include "Scr/Mode/GameUtil.h"
#include "Scr/Mode/Support/TextEncoding.h"
#include "Source/Generate/LuaBinder.h"
#include "Support/ScriptState.h"
#include "Support/TestData.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using ArabicTool::ArabicTextTool;
using Engine::TextAnchor;
using Engine::UI::Image;
using Engine::UI::Slider;
using Engine::UI::Text;
using TextEncoding::ToUtf16;
using TextEncoding::ToUtf8;

// What the label should show: the shaped text reordered by the given line lengths.
std::string Expected(const std::string& text, const std::vector<int32_t>& lengths)
{
    return ToUtf8(ArabicTextTool::Reverse(ArabicTextTool::Convert(ToUtf16(text)), lengths, true));
}

const std::string kBa = "\u0628";

class GameUtilArabic : public ::testing::Test {
protected:
    GameUtilArabic()
    {
        text = Engine::GameObject::CreateUI("label")->AddComponent<Text>();
        s.SetGlobal("text", text.get());
    }
    ~GameUtilArabic() override { GameUtil::local1.InjectLineStarts(std::nullopt); }

    // Sets the label's text and fixes it from a script: "" when that succeeds, else the error.
    std::string FixText(const std::string& content)
    {
        text->SetText(content);
        return s.Run("GameUtil.ArabicTextFix(text)");
    }

    ArabicLog log;
    ScriptState s {ScriptState::Bound {&LuaBinder::Bind}};
    std::shared_ptr<Text> text;
};

TEST_F(GameUtilArabic, RightAlignmentsBecomeLeftOnesAndTheOthersStay)
{
    const std::pair<TextAnchor, TextAnchor> kCases[] = {
        {TextAnchor::UpperRight, TextAnchor::UpperLeft},
        {TextAnchor::MiddleRight, TextAnchor::MiddleLeft},
        {TextAnchor::LowerRight, TextAnchor::LowerLeft},
        {TextAnchor::UpperLeft, TextAnchor::UpperLeft},
        {TextAnchor::MiddleCenter, TextAnchor::MiddleCenter},
        {TextAnchor::LowerCenter, TextAnchor::LowerCenter},
    };
    for (const auto& [before, after] : kCases) {
        text->alignment = before;
        ASSERT_EQ(s.Run("GameUtil.ArabicFix(text)"), "");
        EXPECT_EQ(text->alignment, after) << static_cast<int>(before);
    }
}

TEST_F(GameUtilArabic, OnlyALeftToRightSliderTurns)
{
    using D = Slider::Direction;
    const std::pair<D, D> kCases[] = {
        {D::LeftToRight, D::RightToLeft},
        {D::RightToLeft, D::RightToLeft},
        {D::BottomToTop, D::BottomToTop},
        {D::TopToBottom, D::TopToBottom},
    };
    auto slider = Engine::GameObject::CreateUI("slider")->AddComponent<Slider>();
    s.SetGlobal("slider", slider.get());
    for (const auto& [before, after] : kCases) {
        slider->direction = before;
        ASSERT_EQ(s.Run("GameUtil.ArabicFix_Slider(slider)"), "");
        EXPECT_EQ(slider->direction, after) << static_cast<int>(before);
    }
}

TEST_F(GameUtilArabic, OnlyAHorizontalFillFromTheLeftTurns)
{
    struct Case {
        Image::Type type;
        Image::FillMethod method;
        int32_t origin;
        int32_t after;
    };
    const Case kCases[] = {
        {Image::Type::Filled, Image::FillMethod::Horizontal, 0, 1},
        {Image::Type::Filled, Image::FillMethod::Horizontal, 1, 1},
        {Image::Type::Filled, Image::FillMethod::Vertical, 0, 0},
        {Image::Type::Filled, Image::FillMethod::Radial360, 0, 0},
        {Image::Type::Simple, Image::FillMethod::Horizontal, 0, 0},
    };
    auto image = Engine::GameObject::CreateUI("image")->AddComponent<Image>();
    s.SetGlobal("image", image.get());
    for (const auto& c : kCases) {
        image->type = c.type;
        image->fillMethod = c.method;
        image->fillOrigin = c.origin;
        ASSERT_EQ(s.Run("GameUtil.ArabicFix_ImageFill(image)"), "");
        EXPECT_EQ(image->fillOrigin, c.after) << static_cast<int>(c.type) << static_cast<int>(c.method);
    }
}

TEST_F(GameUtilArabic, FixStringShapesOnlyWhatThePatternRefuses)
{
    const std::pair<std::string, std::string> kCases[] = {
        {"", ""},
        {"abc-123", "abc-123"},
        {"a b", ArabicTool::ArabicFixer::Fix("a b", false, true, true)},
        {"\u0661\u0662", ArabicTool::ArabicFixer::Fix("\u0661\u0662", false, true, true)},
        {"\u0628 1", ArabicTool::ArabicFixer::Fix("\u0628 1", false, true, true)},
    };
    for (const auto& [in, out] : kCases) {
        s.SetGlobal("str", in);
        EXPECT_EQ(s.Eval<std::string>("GameUtil.ArabicFixerSupportFix_String(str)"), out) << in;
    }
    // Western digits become Arabic-Indic ones.
    EXPECT_EQ(s.Eval<std::string>("GameUtil.ArabicFixerSupportFix_String('\u0628 1')").find("1"), std::string::npos);
}

TEST_F(GameUtilArabic, ANilArgumentIsAScriptError)
{
    for (const char* code : {"GameUtil.ArabicFix(nil)", "GameUtil.ArabicTextFix(nil)", "GameUtil.ArabicFix_Slider(nil)",
             "GameUtil.ArabicFix_ImageFill(nil)", "GameUtil.ArabicFixerSupportFix_String(nil)"}) {
        SCOPED_TRACE(code);
        EXPECT_NE(s.Run(code), "");
    }
}

TEST_F(GameUtilArabic, TextWithoutArabicIsSetAgainUnchanged)
{
    EXPECT_EQ(FixText("plain <b>text</b>"), "");
    EXPECT_EQ(text->text(), "plain <b>text</b>");
    EXPECT_EQ(FixText(""), "");
    EXPECT_EQ(text->text(), "");
}

TEST_F(GameUtilArabic, LinesBreakAtTheLabelsOwnWidthWithEveryLineKept)
{
    // 100 units wide at font size 14: 14 units a line. Only 10 high, which alone would keep no line.
    text->rectTransform()->SetSizeDelta({100.0f, 10.0f});
    const std::string word = Repeat(kBa, 20);
    ASSERT_EQ(FixText(word), "");
    EXPECT_EQ(text->text(), Expected(word, {14, 6}));
    EXPECT_NE(text->text(), Expected(word, {20}));
    EXPECT_EQ(text->verticalOverflow, Engine::VerticalWrapMode::Truncate);
    EXPECT_EQ(text->horizontalOverflow, Engine::HorizontalWrapMode::Wrap);
}

TEST_F(GameUtilArabic, InjectedLineStartsGiveTheLineLengths)
{
    const std::string words = "\u0628\u062A \u062C\u062D"; // five units
    const std::pair<std::vector<int32_t>, std::vector<int32_t>> kCases[] = {
        {{0, 3}, {3, 2}}, {{0}, {5}}, {{}, {5}}, // no line at all is the whole text, not a blank label
        {{0, 3, 1}, {3, 2, 4}}, // a start going back counts to the end
    };
    for (const auto& [starts, lengths] : kCases) {
        GameUtil::local1.InjectLineStarts(starts);
        ASSERT_EQ(FixText(words), "");
        EXPECT_EQ(text->text(), Expected(words, lengths)) << starts.size();
    }
}

TEST_F(GameUtilArabic, ThreeThousandUnitsAreLaidOutAndOneMoreIsRefused)
{
    log.messages.clear(); // the binding's own start-up note
    const std::string longest = Repeat(kBa, 3000);
    ASSERT_EQ(FixText(longest), "");
    EXPECT_NE(text->text(), longest);
    EXPECT_TRUE(log.messages.empty());

    text->horizontalOverflow = Engine::HorizontalWrapMode::Overflow;
    const std::string tooLong = longest + kBa;
    ASSERT_EQ(FixText(tooLong), "");
    EXPECT_EQ(text->text(), tooLong);
    EXPECT_EQ(text->horizontalOverflow, Engine::HorizontalWrapMode::Overflow);
    EXPECT_EQ(text->verticalOverflow, Engine::VerticalWrapMode::Truncate);
    ASSERT_EQ(log.messages.size(), 1u);
    EXPECT_EQ(log.messages[0].first, Engine::LogType::Error);
    const std::u16string shaped = ArabicTextTool::Convert(ToUtf16(tooLong));
    EXPECT_EQ(log.messages[0].second, "text too length!" + ToUtf8(shaped.substr(0, 100)));
}

TEST_F(GameUtilArabic, MoreThan1024BlocksIsAScriptErrorThatLeavesTheLabel)
{
    const std::string blocks = Repeat(kBa + "a", 512);
    ASSERT_EQ(FixText(blocks), "");
    EXPECT_NE(text->text(), blocks);

    const std::string tooMany = blocks + kBa;
    EXPECT_NE(FixText(tooMany), "");
    EXPECT_EQ(text->text(), tooMany);
    EXPECT_EQ(text->verticalOverflow, Engine::VerticalWrapMode::Truncate);
}

} // namespace
