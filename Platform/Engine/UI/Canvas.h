#pragma once
// The root of a UI: the UI elements below it are drawn over the scene and tested by its raycaster.

#include "Engine/Behaviour.h"

namespace Engine {

class Canvas : public Behaviour {
public:
    // Snaps the vertices of its elements to whole screen pixels.
    bool pixelPerfect = false;
    // Screen pixels per canvas unit.
    float scaleFactor = 1;
};

} // namespace Engine
