#pragma once
// Draws a sprite.

#include "Engine/Renderer.h"

namespace Engine {

class SpriteRenderer : public Renderer {
public:
};

} // namespace Engine
