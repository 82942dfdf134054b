/*
 * Overrides the scale, the generation settings and the mesh step of the base text so that
 * generated positions are used one to one.
 */
#include "Scr/Mode/UI/Text8Y.h"

float Text8Y::pixelsPerUnit() const
{
    // A fixed-size font of 32 in a text of size 16 gives 2.
    if (!canvas() || !font || font->dynamic || fontSize <= 0 || font->fontSize <= 0) return 1;
    return static_cast<float>(font->fontSize) / static_cast<float>(fontSize);
}

Engine::TextGenerationSettings Text8Y::GetGenerationSettings(Engine::Vector2 extents) const
{
    Engine::TextGenerationSettings settings = Text::GetGenerationSettings(extents);
    // A missing font counts as fixed-size here.
    if (!font || !font->dynamic) {
        const Engine::TextGenerationSettings defaults;
        settings.fontSize = defaults.fontSize;
        settings.resizeTextMinSize = defaults.resizeTextMinSize;
        settings.resizeTextMaxSize = defaults.resizeTextMaxSize;
    }
    return settings;
}

void Text8Y::OnPopulateMesh(Engine::UI::VertexHelper& vh)
{
    PopulateFromGenerator(vh, 1, m_TempVerts);
}
