#pragma once
// A packed set of sprites.

#include "Engine/Object.h"

namespace Engine {

class SpriteAtlas : public Object {
public:
};

} // namespace Engine
