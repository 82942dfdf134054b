// A label's own layout: its text at its rectangle's size, laid out again only after a change.

#include "EngineTest.h"

#include "Engine/GameObject.h"
#include "Engine/RectTransform.h"
#include "Engine/UI/Text.h"

#include <functional>
#include <vector>

namespace {

using Engine::UI::Text;

std::vector<int32_t> Starts(Engine::TextGenerator& generator)
{
    std::vector<int32_t> out;
    for (const auto& line : generator.lines())
        out.push_back(line.startCharIdx);
    return out;
}

class TextLayout : public EngineTest {
protected:
    TextLayout()
    {
        text = Engine::GameObject::CreateUI("label")->AddComponent<Text>();
        // Font size 10: five units a line, ten lines high.
        text->fontSize = 10;
        text->rectTransform()->SetSizeDelta({25.0f, 100.0f});
        text->SetText("abcdefghijkl");
    }

    std::shared_ptr<Text> text;
};

TEST_F(TextLayout, LaysTheTextOutAtTheRectanglesSizeInUtf16Units)
{
    EXPECT_EQ(Starts(text->cachedTextGenerator()), (std::vector<int32_t> {0, 5, 10}));
    text->SetText("\u0628\u0628\u0628\u0628\u0628\u0628"); // two UTF-8 bytes each, one unit each
    EXPECT_EQ(Starts(text->cachedTextGenerator()), (std::vector<int32_t> {0, 5}));
    text->SetText("");
    EXPECT_EQ(text->cachedTextGenerator().lineCount(), 0);
}

TEST_F(TextLayout, KeepsItsLayoutUntilTheTextOrASettingChanges)
{
    struct Case {
        const char* name;
        std::function<void(Text&)> change;
        std::vector<int32_t> starts; // what the model lays out after the change
    };
    const Case kCases[] = {
        {"text", [](Text& t) { t.SetText("abcdefg"); }, {0, 5}},
        {"rectangle width",
            [](Text& t) {
                t.rectTransform()->SetSizeDelta({30.0f, 100.0f});
            },
            {0, 6}},
        {"rectangle height",
            [](Text& t) {
                t.rectTransform()->SetSizeDelta({25.0f, 10.0f});
            },
            {0}},
        {"font size", [](Text& t) { t.fontSize = 5; }, {0, 10}},
        {"horizontal overflow", [](Text& t) { t.horizontalOverflow = Engine::HorizontalWrapMode::Overflow; }, {0}},
        {"vertical overflow",
            [](Text& t) {
                t.rectTransform()->SetSizeDelta({25.0f, 10.0f});
                t.verticalOverflow = Engine::VerticalWrapMode::Overflow;
            },
            {0, 5, 10}},
    };
    const std::vector<int32_t> injected {0, 1};
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        text->SetText("abcdefghijkl");
        text->fontSize = 10;
        text->horizontalOverflow = Engine::HorizontalWrapMode::Wrap;
        text->verticalOverflow = Engine::VerticalWrapMode::Truncate;
        text->rectTransform()->SetSizeDelta({25.0f, 100.0f});
        auto& generator = text->cachedTextGenerator();
        ASSERT_EQ(Starts(generator), (std::vector<int32_t> {0, 5, 10}));

        // Injected starts show only once the label lays its text out again.
        generator.InjectLineStarts(injected);
        EXPECT_EQ(Starts(text->cachedTextGenerator()), (std::vector<int32_t> {0, 5, 10}));
        c.change(*text);
        EXPECT_EQ(Starts(text->cachedTextGenerator()), injected);

        generator.InjectLineStarts(std::nullopt);
        text->SetText("x");
        text->cachedTextGenerator();
        text->SetText("abcdefghijkl");
        c.change(*text);
        EXPECT_EQ(Starts(text->cachedTextGenerator()), c.starts);
    }
}

TEST_F(TextLayout, AnUnchangedLabelIsNotLaidOutAgainAcrossAlignmentChanges)
{
    auto& generator = text->cachedTextGenerator();
    generator.InjectLineStarts(std::vector<int32_t> {0});
    text->alignment = Engine::TextAnchor::MiddleRight; // the model's lines do not depend on it
    text->SetText(text->text());
    EXPECT_EQ(Starts(text->cachedTextGenerator()), (std::vector<int32_t> {0, 5, 10}));
}

} // namespace
