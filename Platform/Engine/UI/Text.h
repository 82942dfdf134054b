#pragma once
// A UI text label: its alignment, both overflow modes, its font and sizes, the settings it lays
// its text out with, the layout of its text at its rectangle's size, and the mesh it builds from
// that layout.

#include "Engine/Font.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/TextGenerator.h"

#include <array>
#include <memory>
#include <optional>
#include <string>

namespace Engine::UI {

class Text : public MaskableGraphic {
public:
    const std::string& text() const { return text_; }
    void SetText(std::string text) { text_ = std::move(text); }

    TextAnchor alignment = TextAnchor::UpperLeft;
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
    int32_t fontSize = 14;
    std::shared_ptr<Font> font;
    int32_t resizeTextMinSize = 10;
    int32_t resizeTextMaxSize = 40;
    bool resizeTextForBestFit = false;
    bool alignByGeometry = false;
    bool supportRichText = true;
    float lineSpacing = 1;
    FontStyle fontStyle = FontStyle::Normal;

    // Generated pixels per unit of the text's space: the canvas's scale for a dynamic font (1
    // outside a canvas); for a fixed-size font its own size over the text's.
    virtual float pixelsPerUnit() const;

    // The settings to lay the text out in `extents` with, its mesh build's among them.
    virtual TextGenerationSettings GetGenerationSettings(Vector2 extents) const;

    // The label's own layout: the current text at the rectangle's size. It is laid out again only
    // when the text or its settings (size included) differ from those of the last layout.
    TextGenerator& cachedTextGenerator();

protected:
    // Lays the text out over its own rectangle and adds the generator's vertices four at a time,
    // scaled to the text's space.
    void OnPopulateMesh(VertexHelper& vh) override;
    // The build above with the generated positions multiplied by `unitsPerPixel`; `quad` is the
    // scratch the vertices pass through.
    void PopulateFromGenerator(VertexHelper& vh, float unitsPerPixel, std::array<UIVertex, 4>& quad);

private:
    struct LaidOut {
        std::string text;
        TextGenerationSettings settings;
    };

    std::string text_;
    TextGenerator cachedGenerator_;
    std::optional<LaidOut> laidOut_;
    std::array<UIVertex, 4> tempVerts_ {};
};

} // namespace Engine::UI
