#pragma once
// Pointer state that the scripts keep and read, class-wide; the shell itself neither writes nor
// reads it. The deltas read 0 while the pointer is not down.

#include <cstdint>

class MouseState {
public:
    static bool down;
    static float x;
    static float y;

    static int32_t GetTouchCount() { return down ? 1 : 0; }
    static float GetDeltaX() { return down ? _deltaX : 0.0f; }
    static void SetDeltaX(float value) { _deltaX = value; }
    static float GetDeltaY() { return down ? _deltaY : 0.0f; }
    static void SetDeltaY(float value) { _deltaY = value; }

private:
    static float _deltaX;
    static float _deltaY;
};
