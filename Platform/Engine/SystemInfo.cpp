/*
 * Reports the override when one is set, even an empty one, and otherwise asks the host.
 */
#include "Engine/SystemInfo.h"

#include <unistd.h>

#include <array>
#include <optional>

namespace Engine {

namespace {

std::optional<std::string>& Override()
{
    static std::optional<std::string> name;
    return name;
}

} // namespace

std::string SystemInfo::deviceName()
{
    if (Override()) return *Override();
    // Zero-filled and one byte longer than the size passed on, so a name cut short still ends in a
    // null.
    std::array<char, 256> host {};
    if (gethostname(host.data(), host.size() - 1) != 0) return "unknown";
    return host.data();
}

void SystemInfo::SetDeviceName(std::string name)
{
    Override() = std::move(name);
}

void SystemInfo::Reset()
{
    Override().reset();
}

} // namespace Engine
