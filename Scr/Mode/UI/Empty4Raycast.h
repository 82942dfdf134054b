#pragma once
// An invisible graphic that still takes pointer hits over its rectangle: its mesh is always empty.

#include "Engine/UI/Graphic.h"

class Empty4Raycast : public Engine::UI::MaskableGraphic {
public:
    Empty4Raycast() { useLegacyMeshGeneration = false; }

protected:
    void OnPopulateMesh(Engine::UI::VertexHelper& vh) override { vh.Clear(); }
};
