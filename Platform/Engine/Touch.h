#pragma once
// One finger on the screen as the input step saw it this frame.

#include "Engine/ValueTypes.h"

#include <cstdint>

namespace Engine {

enum class TouchPhase : int32_t { Began = 0, Moved = 1, Stationary = 2, Ended = 3, Canceled = 4 };

struct Touch {
    int32_t fingerId = 0;
    // Screen pixels.
    Vector2 position {0.0f};
    // Movement during this frame.
    Vector2 deltaPosition {0.0f};
    TouchPhase phase = TouchPhase::Began;
};

} // namespace Engine
