#pragma once
// A UI text label: its alignment, both overflow modes, the settings it lays its text out with, and
// the layout of its text at its rectangle's size.

#include "Engine/UI/Graphic.h"
#include "Engine/UI/TextGenerator.h"

#include <optional>
#include <string>

namespace Engine::UI {

class Text : public Graphic {
public:
    const std::string& text() const { return text_; }
    void SetText(std::string text) { text_ = std::move(text); }

    TextAnchor alignment = TextAnchor::UpperLeft;
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
    int32_t fontSize = 14;

    TextGenerationSettings GetGenerationSettings(Vector2 extents) const
    {
        return {extents, fontSize, horizontalOverflow, verticalOverflow};
    }

    // The label's own layout: the current text at the rectangle's size. It is laid out again only
    // when the text or its settings (size included) differ from those of the last layout.
    TextGenerator& cachedTextGenerator();

private:
    struct LaidOut {
        std::string text;
        TextGenerationSettings settings;
    };

    std::string text_;
    TextGenerator cachedGenerator_;
    std::optional<LaidOut> laidOut_;
};

} // namespace Engine::UI
