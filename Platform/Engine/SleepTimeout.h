#pragma once
// Special values of Screen::sleepTimeout.

#include <cstdint>

namespace Engine {

struct SleepTimeout {
    static constexpr int32_t NeverSleep = -1;
    static constexpr int32_t SystemSetting = -2;
};

} // namespace Engine
