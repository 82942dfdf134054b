#pragma once
// Lays a text out into lines from a fixed width model: every UTF-16 unit is half the font size
// wide, a line is the font size tall, and a line feed always breaks. Line starts count UTF-16
// units of the exact text. A test may inject the line starts the next layouts report.

#include "Engine/ValueTypes.h"

#include <cstdint>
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

struct TextGenerationSettings {
    Vector2 generationExtents {};
    int32_t fontSize = 14;
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;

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

    bool Populate(std::u16string_view units, const TextGenerationSettings& settings)
    {
        lines_.clear();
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
                x += unitWidth;
            }
        }
        if (lines_.size() > maxLines) lines_.resize(maxLines);
        return true;
    }

    // The line starts every later layout reports, whatever its text; none restores the model.
    void InjectLineStarts(std::optional<std::vector<int32_t>> starts) { injected_ = std::move(starts); }

private:
    int32_t capacity_;
    std::vector<UILineInfo> lines_;
    std::optional<std::vector<int32_t>> injected_;
};

} // namespace Engine
