// GameUtil's Arabic entry points: mirrored UI layouts and text shaped and reordered per rendered line.

#include "Scr/Mode/GameUtil.h"

#include "Engine/Debug.h"
#include "Scr/ArabicTool/ArabicFixer.h"
#include "Scr/ArabicTool/ArabicTextTool.h"
#include "Scr/Mode/Support/ArgumentError.h"
#include "Scr/Mode/Support/TextEncoding.h"

#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <cstdint>
#include <string_view>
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

// `text` cut at every `separator` into at most `most` pieces (the last keeps the rest), empty ones kept.
std::vector<std::string_view> Split(std::string_view text, std::string_view separator, size_t most = SIZE_MAX)
{
    std::vector<std::string_view> pieces;
    size_t from = 0;
    while (pieces.size() + 1 < most) {
        const size_t at = text.find(separator, from);
        if (at == std::string_view::npos) break;
        pieces.push_back(text.substr(from, at - from));
        from = at + separator.size();
    }
    pieces.push_back(text.substr(from));
    return pieces;
}

bool Contains(std::string_view text, std::string_view word)
{
    return text.find(word) != std::string_view::npos;
}

// A line with its tags' words replaced by "^", and the tags that carry a value, last met on top.
struct MarkedLine {
    std::string text;
    std::vector<std::string> tags;
};

template <typename IsTagWord>
MarkedLine MarkTags(std::string_view str, IsTagWord isTagWord)
{
    std::string cut(str);
    std::replace(cut.begin(), cut.end(), '>', '<');
    MarkedLine marked;
    for (const auto part : Split(cut, "<")) {
        if (!isTagWord(part)) {
            marked.text.append(part);
            continue;
        }
        marked.text += '^';
        if (Contains(part, "=")) marked.tags.emplace_back(part);
    }
    return marked;
}

// Writes the opening of the top tag and takes it off; a missing tag opens nothing.
void OpenTopTag(std::string& out, std::vector<std::string>& tags)
{
    if (tags.empty()) return;
    out.append("<").append(tags.back()).append(">");
    tags.pop_back();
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

void GameUtil::ArabicFixerSupportFix(Engine::UI::Text& text)
{
    if (NeedsNoShaping(text.text())) return;
    const std::string whole = text.text();
    std::vector<std::u16string> lines; // as many as a paragraph is laid out on
    std::string result;
    for (const auto paragraph : Split(whole, "\n")) {
        text.SetText(ArabicTool::ArabicFixer::Fix(paragraph, false, false, true));
        // Reading the label's layout lays the new text out, as a canvas update would.
        const auto& laidOut = text.cachedTextGenerator().lines();
        const std::u16string units = TextEncoding::ToUtf16(text.text());
        const auto total = static_cast<int32_t>(units.size());
        lines.clear();
        for (size_t k = 0; k < laidOut.size(); ++k) {
            const int32_t start = std::clamp(laidOut[k].startCharIdx, 0, total);
            const int32_t next = k + 1 < laidOut.size() ? laidOut[k + 1].startCharIdx : total;
            // A start going back or past the end counts to the end, as in the label fix.
            const int32_t end = next >= start ? std::min(next, total) : total;
            lines.push_back(units.substr(static_cast<size_t>(start), static_cast<size_t>(end - start)));
        }
        for (auto line = lines.rbegin(); line != lines.rend(); ++line) {
            if (line->empty() || *line == u"\n") continue;
            std::string shown = TextEncoding::ToUtf8(*line);
            const bool color = Contains(shown, "color");
            const bool size = Contains(shown, "size");
            if (color && size)
                shown = ArabicWithColorAndSize(shown);
            else if (color || size)
                shown = ArabicWithRichText(shown, color ? "color" : "size");
            result.append(shown).append("\n");
        }
    }
    text.SetText(std::move(result));
}

std::string GameUtil::ArabicWithRichText(std::string_view str, std::string_view type)
{
    auto [marked, tags] = MarkTags(str, [type](std::string_view part) { return Contains(part, type); });
    const auto pieces = Split(marked, "^");
    std::string out;
    for (size_t i = 0; i < pieces.size(); ++i) {
        out.append(pieces[i]);
        if (!tags.empty() && i % 2 == 0)
            OpenTopTag(out, tags);
        else if (!tags.empty() || i + 1 < pieces.size())
            out.append("</").append(type).append(">");
    }
    return out;
}

std::string GameUtil::ArabicWithColorAndSize(std::string_view str)
{
    auto [marked, tags] =
        MarkTags(str, [](std::string_view part) { return Contains(part, "color") || Contains(part, "size"); });
    const auto pieces = Split(marked, "^^", 99);
    std::string out;
    for (size_t i = 0; i < pieces.size(); ++i) {
        out.append(pieces[i]);
        if (!tags.empty() && i % 2 == 0) {
            OpenTopTag(out, tags);
            OpenTopTag(out, tags);
        } else if (!tags.empty() || i + 1 < pieces.size()) {
            out.append("</color></size>");
        }
    }
    return out;
}
