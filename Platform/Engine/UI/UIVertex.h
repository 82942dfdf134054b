#pragma once
// A vertex of a UI mesh: its position in the element's local space, 8-bit colour and texture
// coordinate.

#include "Engine/ValueTypes.h"

#include <cmath>
#include <cstdint>

namespace Engine {

struct Color32 {
    uint8_t r = 0, g = 0, b = 0, a = 0;
    bool operator==(const Color32&) const = default;

    // Each channel rounded from 0..1 to 0..255 (clamped).
    static Color32 From(const Color& c)
    {
        auto channel = [](float v) {
            const float clamped = v < 0 ? 0 : v > 1 ? 1 : v;
            return static_cast<uint8_t>(std::lround(clamped * 255.0f));
        };
        return {channel(c.r), channel(c.g), channel(c.b), channel(c.a)};
    }
};

struct UIVertex {
    Vector3 position {0.0f};
    Color32 color {255, 255, 255, 255};
    Vector2 uv0 {0.0f};
    bool operator==(const UIVertex&) const = default;
};

} // namespace Engine
