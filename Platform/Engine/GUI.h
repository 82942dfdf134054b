#pragma once
// The immediate-mode GUI.

#include "Engine/Delegate.h"

#include <cstdint>

namespace Engine {

class GUI {
public:
    // Draws the contents of a window, given the window's id.
    using WindowFunction = Delegate<"Engine.GUI.WindowFunction", void(int32_t)>;
};

} // namespace Engine
