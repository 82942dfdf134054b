#pragma once
// Colours a UI graphic's quads from a top colour to a bottom colour each time its mesh is rebuilt.

#include "Engine/UI/BaseMeshEffect.h"

class Gradient : public Engine::UI::BaseMeshEffect {
public:
    Engine::Color colorTop {253 / 255.0f, 240 / 255.0f, 192 / 255.0f, 1};
    Engine::Color colorBottom {147 / 255.0f, 115 / 255.0f, 71 / 255.0f, 1};

    // Of every six triangle vertices (a quad), 0, 1 and 5 take the top colour and 2, 3 and 4 the
    // bottom one; a trailing group of fewer than six is left as it is.
    void ModifyMesh(Engine::UI::VertexHelper& vh) override;
};
