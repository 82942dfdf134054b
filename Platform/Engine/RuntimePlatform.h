#pragma once
// Platform identities the player can report, numbered as the scripts know them.

#include <cstdint>

namespace Engine {

enum class RuntimePlatform : int32_t {
    OSXEditor = 0,
    OSXPlayer = 1,
    WindowsPlayer = 2,
    WindowsEditor = 7,
    IPhonePlayer = 8,
    Android = 11,
    LinuxPlayer = 13,
    LinuxEditor = 16,
};

} // namespace Engine
