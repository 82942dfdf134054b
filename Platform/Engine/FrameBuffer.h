#pragma once
// The picture the rendering step draws: one RGBA pixel per screen pixel, rows bottom up. It follows
// the screen's size (a change of size clears it). Main thread only, like the frame loop.

#include "Engine/ValueTypes.h"

#include <cstdint>
#include <vector>

namespace Engine {

class FrameBuffer {
public:
    static int32_t width();
    static int32_t height();
    // Outside the buffer: nothing is drawn, and reads give transparent black.
    static void SetPixel(int32_t x, int32_t y, Color color);
    static Color GetPixel(int32_t x, int32_t y);
    static void Clear(Color color);

private:
    friend class Player;
    static void Reset();
};

} // namespace Engine
