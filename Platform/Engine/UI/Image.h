#pragma once
// A UI image; only how it is filled.

#include "Engine/UI/Graphic.h"

#include <cstdint>

namespace Engine::UI {

class Image : public Graphic {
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
};

} // namespace Engine::UI
