#pragma once
// A UI text generated at one pixel per UI unit on a canvas, whatever the canvas's scale: a fixed-
// size font still generates at its own size over the text's.

#include "Engine/UI/Text.h"

#include <array>

class Text8Y : public Engine::UI::Text {
public:
    // 1, except for a fixed-size font with sizes above 0 on a canvas: its own size over the text's.
    float pixelsPerUnit() const override;
    // The text's settings; the sizes come from the text only for a dynamic font.
    Engine::TextGenerationSettings GetGenerationSettings(Engine::Vector2 extents) const override;

protected:
    // As the text's, with the generated positions kept in pixels.
    void OnPopulateMesh(Engine::UI::VertexHelper& vh) override;

private:
    std::array<Engine::UIVertex, 4> m_TempVerts {};
};
