#pragma once
// Routes the pointer to UI elements: the topmost element under it, by the UI raycast that a
// canvas's raycaster makes over its own elements, hears enter and exit, press and release, and drag while pressed. Each
// event goes to the nearest object, from the element up its parents, with an active component handling it. The input
// step drives it; main thread only.

#include "Engine/ValueTypes.h"

#include <memory>

namespace Engine {

class GameObject;

namespace EventSystems {

class PointerRouter {
public:
    // The topmost UI element under a screen point, or none.
    static std::shared_ptr<GameObject> Raycast(Vector2 screenPosition);

    static void Move(Vector2 position);
    static void Press(Vector2 position);
    static void Release(Vector2 position);

    static void Reset();
};

} // namespace EventSystems
} // namespace Engine
