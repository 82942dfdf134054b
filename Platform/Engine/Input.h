#pragma once
// The mouse. The stand-in's pointer is driven from outside (the player, tests): each move, press
// or release is queued for the next frame's input step, where it updates the mouse position,
// goes to the UI elements through the pointer router, and clicks the nearest collider under it
// (OnMouseDown; OnMouseUp goes to the object that was pressed, wherever the button is released).
// Touches are driven the same way; the pointer position follows the first finger down.

#include "Engine/Touch.h"
#include "Engine/ValueTypes.h"

#include <cstdint>
#include <string_view>

namespace Engine {

class Input {
public:
    // Screen pixels, z 0.
    static Vector3 mousePosition();

    // Any thread.
    static void MoveMouse(Vector2 position);
    static void PressMouse(Vector2 position);
    static void ReleaseMouse(Vector2 position);

    // Fingers on the screen this frame, in the order they went down; a lifted finger is still
    // counted, as Ended, in the frame it went up.
    static int32_t touchCount();
    // Throws std::out_of_range outside [0, touchCount).
    static Touch GetTouch(int32_t index);

    // Any thread. A finger already down (or not down) makes the call do nothing.
    static void TouchDown(int32_t fingerId, Vector2 position);
    static void TouchMove(int32_t fingerId, Vector2 position);
    static void TouchUp(int32_t fingerId);

    // "Mouse X" and "Mouse Y": the pointer's movement during this frame's input step, in pixels
    // times kPointerSensitivity. Other names throw std::invalid_argument.
    static float GetAxis(std::string_view axisName);
    static constexpr float kPointerSensitivity = 0.1f;

    static void Reset();

private:
    friend class Player;
    // Around the queued actions of the input step: last frame's lifted fingers go, the others
    // become stationary; afterwards the pointer follows the first finger.
    static void BeginStep();
    static void EndStep();
};

} // namespace Engine
