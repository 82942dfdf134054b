#pragma once
// A texture image.

#include "Engine/Object.h"

namespace Engine {

class Texture2D : public Object {
public:
};

} // namespace Engine
