#pragma once
// The screen the player renders to: its size, safe area, sleep time-out and pixel density.

#include "Engine/ValueTypes.h"

#include <cstdint>

namespace Engine {

class Screen {
public:
    static int32_t width();
    static int32_t height();
    // A screen has pixels: a width or height below 1 is refused (std::invalid_argument).
    static void SetResolution(int32_t width, int32_t height);

    // The whole screen until a safe area is set.
    static Rect safeArea();
    static void SetSafeArea(Rect area);

    // Seconds, or SleepTimeout::NeverSleep / SleepTimeout::SystemSetting.
    static int32_t sleepTimeout();
    static void SetSleepTimeout(int32_t timeout);

    static float dpi();
    static void SetDpi(float dpi);

private:
    friend class Player;
    static void Reset();
};

} // namespace Engine
