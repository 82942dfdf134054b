#pragma once
// A UI text label: its alignment, both overflow modes and the settings it lays its text out with.

#include "Engine/UI/Graphic.h"
#include "Engine/UI/TextGenerator.h"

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

private:
    std::string text_;
};

} // namespace Engine::UI
