#pragma once
// A UI image: its sprite, how it is filled, and how opaque it must be where it takes a pointer hit.

#include "Engine/Sprite.h"
#include "Engine/UI/Graphic.h"

#include <cstdint>
#include <memory>

namespace Engine::UI {

class Image : public MaskableGraphic {
public:
    enum class Type { Simple, Sliced, Tiled, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };
    enum class OriginHorizontal { Left, Right };

    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Radial360;
    // An OriginHorizontal for horizontal fill; the other methods number their origins alike.
    int32_t fillOrigin = 0;
    // How much of a filled image shows, from 0 to 1.
    float fillAmount = 1;

    std::shared_ptr<Sprite> sprite;
    // A hit counts only where the sprite's alpha is at least this; 0 takes every hit in the rectangle.
    float alphaHitTestMinimumThreshold = 0;
};

} // namespace Engine::UI
