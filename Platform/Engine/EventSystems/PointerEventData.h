#pragma once
// A pointer event: the screen position in pixels from the bottom left, as the UI raycasters test
// it, and how far it moved since the last event of its press.

#include "Engine/ValueTypes.h"

namespace Engine::EventSystems {

class PointerEventData {
public:
    Vector2 position {0.0f};
    Vector2 delta {0.0f};
    Vector2 pressPosition {0.0f};
};

} // namespace Engine::EventSystems
