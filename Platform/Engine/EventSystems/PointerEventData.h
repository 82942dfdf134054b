#pragma once
// A pointer event as the UI raycasters test it: the screen position in pixels, from the bottom left.

#include "Engine/ValueTypes.h"

namespace Engine::EventSystems {

class PointerEventData {
public:
    Vector2 position {};
};

} // namespace Engine::EventSystems
