#pragma once
// Lays a text out into lines from a fixed width model: every UTF-16 unit is half the font size
// wide, a line is the font size tall, and a line feed always breaks. Line starts count UTF-16
// units of the exact text. Each unit but a line feed becomes a quad of four vertices (top left,
// top right, bottom right, bottom left) in the text's local space, the extents placed around the
// pivot. A test may inject the line starts the next layouts report.

#include "Engine/Font.h"
#include "Engine/UI/UIVertex.h"
#include "Engine/ValueTypes.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace Engine {

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};
enum class HorizontalWrapMode { Wrap, Overflow };
enum class VerticalWrapMode { Truncate, Overflow };
enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };

struct TextGenerationSettings {
    Vector2 generationExtents {};
    int32_t fontSize = 14;
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
    int32_t resizeTextMinSize = 10;
    int32_t resizeTextMaxSize = 40;
    TextAnchor textAnchor = TextAnchor::UpperLeft;
    bool alignByGeometry = false;
    float scaleFactor = 1;
    Color color {1, 1, 1, 1};
    std::shared_ptr<Font> font;
    Vector2 pivot {0.5f, 0.5f};
    bool richText = true;
    float lineSpacing = 1;
    FontStyle fontStyle = FontStyle::Normal;
    bool resizeTextForBestFit = false;
    bool updateBounds = false;

    bool operator==(const TextGenerationSettings&) const = default;
};

struct UILineInfo {
    int32_t startCharIdx = 0;
};

class TextGenerator {
public:
    explicit TextGenerator(int32_t initialCapacity = 50)
        : capacity_(initialCapacity)
    {
    }

    int32_t capacity() const { return capacity_; }
    const std::vector<UILineInfo>& lines() const { return lines_; }
    int32_t lineCount() const { return static_cast<int32_t>(lines_.size()); }
    const std::vector<UIVertex>& verts() const { return verts_; }
    int32_t vertexCount() const { return static_cast<int32_t>(verts_.size()); }

    bool Populate(std::u16string_view units, const TextGenerationSettings& settings)
    {
        lines_.clear();
        verts_.clear();
        if (injected_) {
            for (int32_t start : *injected_)
                lines_.push_back({start});
            return true;
        }
        if (units.empty()) return true;
        const float unitWidth = static_cast<float>(settings.fontSize) * 0.5f;
        const float lineHeight = static_cast<float>(settings.fontSize);
        const bool wrap = settings.horizontalOverflow == HorizontalWrapMode::Wrap;
        const size_t maxLines = settings.verticalOverflow == VerticalWrapMode::Overflow
            ? SIZE_MAX
            : static_cast<size_t>(lineHeight > 0 ? settings.generationExtents.y / lineHeight : 0);
        float x = 0;
        lines_.push_back({0});
        for (size_t i = 0; i < units.size(); ++i) {
            const bool feed = units[i] == u'\n';
            // A surrogate pair is one character: never broken between its halves.
            const bool trail = units[i] >= 0xDC00 && units[i] <= 0xDFFF;
            if (!feed && !trail && wrap && x > 0 && x + unitWidth > settings.generationExtents.x) {
                lines_.push_back({static_cast<int32_t>(i)});
                x = 0;
            }
            if (feed) {
                lines_.push_back({static_cast<int32_t>(i + 1)});
                x = 0;
            } else {
                if (lines_.size() <= maxLines) AddQuad(settings, x, lines_.size() - 1, unitWidth, lineHeight);
                x += unitWidth;
            }
        }
        if (lines_.size() > maxLines) lines_.resize(maxLines);
        return true;
    }

    // Whether two settings give the same layout and quads under the width model: alignment, font,
    // rich text and the rest do not enter it.
    static bool SameLayout(const TextGenerationSettings& a, const TextGenerationSettings& b)
    {
        return a.generationExtents == b.generationExtents && a.fontSize == b.fontSize &&
            a.horizontalOverflow == b.horizontalOverflow && a.verticalOverflow == b.verticalOverflow &&
            a.pivot == b.pivot && a.color == b.color;
    }

    // The line starts every later layout reports, whatever its text; none restores the model.
    void InjectLineStarts(std::optional<std::vector<int32_t>> starts) { injected_ = std::move(starts); }

private:
    void AddQuad(const TextGenerationSettings& settings, float x, size_t line, float width, float height)
    {
        const float left = -settings.pivot.x * settings.generationExtents.x + x;
        const float top = (1 - settings.pivot.y) * settings.generationExtents.y - static_cast<float>(line) * height;
        const Color32 c = Color32::From(settings.color);
        verts_.push_back({{left, top, 0}, c, {0, 1}});
        verts_.push_back({{left + width, top, 0}, c, {1, 1}});
        verts_.push_back({{left + width, top - height, 0}, c, {1, 0}});
        verts_.push_back({{left, top - height, 0}, c, {0, 0}});
    }

    int32_t capacity_;
    std::vector<UILineInfo> lines_;
    std::vector<UIVertex> verts_;
    std::optional<std::vector<int32_t>> injected_;
};

} // namespace Engine
