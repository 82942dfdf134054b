#pragma once
// A texture image.

#include "Engine/Texture.h"

namespace Engine {

class Texture2D : public Texture {
public:
};

} // namespace Engine
