#pragma once
// A sprite: a named picture from a texture or an atlas.

#include "Engine/Object.h"

#include <string>
#include <utility>

namespace Engine {

class Sprite : public Object {
public:
    explicit Sprite(std::string name = {})
        : Object(std::move(name))
    {
    }
};

} // namespace Engine
