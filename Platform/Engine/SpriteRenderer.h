#pragma once
// Draws a sprite.

#include "Engine/Component.h"

namespace Engine {

class SpriteRenderer : public Component {
public:
};

} // namespace Engine
