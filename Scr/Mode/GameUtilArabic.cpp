// GameUtil's Arabic entry points: mirrored UI layouts and text shaped and reordered per rendered line.

#include "Scr/Mode/GameUtil.h"

#include "Engine/Debug.h"
#include "Scr/ArabicTool/ArabicFixer.h"
#include "Scr/ArabicTool/ArabicTextTool.h"
#include "Scr/Mode/Support/ArgumentError.h"
#include "Scr/Mode/Support/TextEncoding.h"

#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include <vector>

using ArabicTool::ArabicTextTool;

Engine::TextGenerator GameUtil::local1 {static_cast<int32_t>(GameUtil::kLongestShapedText)};

namespace {

// Unicode punctuation, ASCII letters and digits only, the empty text included: nothing to shape.
bool NeedsNoShaping(std::string_view str)
{
    int32_t i = 0;
    const auto length = static_cast<int32_t>(str.size());
    while (i < length) {
        UChar32 c;
        U8_NEXT(str.data(), i, length, c);
        const bool ascii = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
        if (!ascii && (c < 0 || !u_ispunct(c))) return false;
    }
    return true;
}

} // namespace

void GameUtil::ArabicFix(Engine::UI::Text* text)
{
    using Engine::TextAnchor;
    auto& t = Given(text, "text");
    switch (t.alignment) {
    case TextAnchor::UpperRight:
        t.alignment = TextAnchor::UpperLeft;
        break;
    case TextAnchor::MiddleRight:
        t.alignment = TextAnchor::MiddleLeft;
        break;
    case TextAnchor::LowerRight:
        t.alignment = TextAnchor::LowerLeft;
        break;
    default:
        break;
    }
}

void GameUtil::ArabicFix_Slider(Engine::UI::Slider* s)
{
    using Direction = Engine::UI::Slider::Direction;
    auto& slider = Given(s, "s");
    if (slider.direction == Direction::LeftToRight) slider.direction = Direction::RightToLeft;
}

void GameUtil::ArabicFix_ImageFill(Engine::UI::Image* i)
{
    using Engine::UI::Image;
    auto& image = Given(i, "i");
    if (image.type == Image::Type::Filled && image.fillMethod == Image::FillMethod::Horizontal &&
        image.fillOrigin == static_cast<int32_t>(Image::OriginHorizontal::Left))
        image.fillOrigin = static_cast<int32_t>(Image::OriginHorizontal::Right);
}

std::string GameUtil::ArabicFixerSupportFix_String(const std::optional<std::string>& str)
{
    const auto& given = Given(str, "str");
    if (NeedsNoShaping(given)) return given;
    return ArabicTool::ArabicFixer::Fix(given, false, true, true);
}

void GameUtil::ArabicTextFix(Engine::UI::Text* text)
{
    auto& t = Given(text, "text");
    SetText_Arab(t, t.text(), 0, 0);
}

void GameUtil::SetText_Arab(Engine::UI::Text& text, const std::string& str, float width, float height)
{
    if (ArabicTextTool::HasArabicChar(std::string_view(str)))
        DoSetArabText(text, str, width, height);
    else
        text.SetText(str);
}

void GameUtil::DoSetArabText(Engine::UI::Text& textCompon, const std::string& orgStr, float width, float height)
{
    const std::u16string shaped = ArabicTextTool::Convert(TextEncoding::ToUtf16(orgStr));
    if (shaped.size() > kLongestShapedText) {
        Engine::Debug::LogError("text too length!" + TextEncoding::ToUtf8(shaped.substr(0, kRefusedQuoteUnits)));
        return;
    }
    const auto savedHorizontal = textCompon.horizontalOverflow;
    const auto savedVertical = textCompon.verticalOverflow;
    textCompon.verticalOverflow = Engine::VerticalWrapMode::Overflow;
    if (!(width > 0 && height > 0)) {
        const auto rect = textCompon.rectTransform();
        const Engine::Vector2 size = rect ? rect->rect().size() : Engine::Vector2 {};
        width = size.x;
        height = size.y;
    }
    local1.Populate(shaped, textCompon.GetGenerationSettings({width, height}));
    const auto& lines = local1.lines();
    const auto total = static_cast<int32_t>(shaped.size());
    std::vector<int32_t> lengths;
    lengths.reserve(lines.size());
    for (size_t i = 0; i < lines.size(); ++i) {
        const int32_t start = lines[i].startCharIdx;
        const bool next = i + 1 < lines.size() && lines[i + 1].startCharIdx - start >= 0;
        lengths.push_back(next ? lines[i + 1].startCharIdx - start : total - start);
    }
    // No line at all would blank the text: it is one line.
    if (lengths.empty()) lengths.push_back(total);
    textCompon.horizontalOverflow = savedHorizontal;
    textCompon.verticalOverflow = savedVertical;
    textCompon.SetText(TextEncoding::ToUtf8(ArabicTextTool::Reverse(std::u16string_view(shaped), lengths, true)));
}
