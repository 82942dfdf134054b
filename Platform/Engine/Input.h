#pragma once
// The mouse. The stand-in's pointer is driven from outside (the player, tests): each move, press
// or release is queued for the next frame's input step, where it updates the mouse position,
// goes to the UI elements through the pointer router, and clicks the nearest collider under it
// (OnMouseDown; OnMouseUp goes to the object that was pressed, wherever the button is released).

#include "Engine/ValueTypes.h"

namespace Engine {

class Input {
public:
    // Screen pixels, z 0.
    static Vector3 mousePosition();

    // Any thread.
    static void MoveMouse(Vector2 position);
    static void PressMouse(Vector2 position);
    static void ReleaseMouse(Vector2 position);

    static void Reset();
};

} // namespace Engine
