#pragma once
// The base of every texture.

#include "Engine/Object.h"

namespace Engine {

class Texture : public Object {
public:
};

} // namespace Engine
