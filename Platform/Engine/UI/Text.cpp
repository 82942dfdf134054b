#include "Engine/UI/Text.h"

#include "Engine/UI/TextUnits.h"

namespace Engine::UI {

float Text::pixelsPerUnit() const
{
    auto root = canvas();
    if (!root) return 1;
    if (!font || font->dynamic) return root->scaleFactor;
    if (fontSize <= 0 || font->fontSize <= 0) return 1;
    return static_cast<float>(font->fontSize) / static_cast<float>(fontSize);
}

TextGenerationSettings Text::GetGenerationSettings(Vector2 extents) const
{
    TextGenerationSettings s;
    s.generationExtents = extents;
    s.fontSize = fontSize;
    s.resizeTextMinSize = resizeTextMinSize;
    s.resizeTextMaxSize = resizeTextMaxSize;
    s.textAnchor = alignment;
    s.alignByGeometry = alignByGeometry;
    s.scaleFactor = pixelsPerUnit();
    s.color = color;
    s.font = font;
    if (auto placed = rectTransform()) s.pivot = placed->pivot();
    s.richText = supportRichText;
    s.lineSpacing = lineSpacing;
    s.fontStyle = fontStyle;
    s.resizeTextForBestFit = resizeTextForBestFit;
    s.updateBounds = false;
    s.horizontalOverflow = horizontalOverflow;
    s.verticalOverflow = verticalOverflow;
    return s;
}

void Text::OnPopulateMesh(VertexHelper& vh)
{
    const float ppu = pixelsPerUnit();
    PopulateFromGenerator(vh, ppu > 0 ? 1 / ppu : 1, tempVerts_);
}

void Text::PopulateFromGenerator(VertexHelper& vh, float unitsPerPixel, std::array<UIVertex, 4>& quad)
{
    if (!font) return;
    const auto& verts = cachedTextGenerator().verts();
    vh.Clear();
    if (verts.empty()) return;
    const Vector2 first = Vector2(verts[0].position) * unitsPerPixel;
    const Vector2 offset = PixelAdjustPoint(first) - first;
    const bool shift = offset != Vector2 {0, 0};
    for (size_t i = 0; i + 3 < verts.size(); i += 4) {
        for (size_t k = 0; k < 4; ++k) {
            quad[k] = verts[i + k];
            quad[k].position *= unitsPerPixel;
            if (shift) {
                quad[k].position.x += offset.x;
                quad[k].position.y += offset.y;
            }
        }
        vh.AddUIVertexQuad(quad);
    }
}

TextGenerator& Text::cachedTextGenerator()
{
    const auto rect = rectTransform();
    const auto settings = GetGenerationSettings(rect ? rect->rect().size() : Vector2 {});
    if (!laidOut_ || laidOut_->text != text_ || !TextGenerator::SameLayout(laidOut_->settings, settings)) {
        cachedGenerator_.Populate(Utf16Of(text_), settings);
        laidOut_ = LaidOut {text_, settings};
    }
    return cachedGenerator_;
}

} // namespace Engine::UI
