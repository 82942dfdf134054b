#pragma once
// Draws the mesh of the object's mesh filter.

#include "Engine/Renderer.h"

namespace Engine {

class MeshRenderer : public Renderer {
public:
    // The mesh filter's shared mesh's box in world space; the base's empty box without one.
    Bounds bounds() const override;
};

} // namespace Engine
