#pragma once
// What the device tells about itself. The stand-in reports the host's name until told otherwise,
// and a fixed identifier.

#include <string>

namespace Engine {

class SystemInfo {
public:
    static std::string deviceName();
    static void SetDeviceName(std::string name);
    // The stand-in's fixed device identifier.
    static constexpr const char* kDeviceUniqueIdentifier = "5ea5e11-0000-4000-8000-000000000001";
    static std::string deviceUniqueIdentifier() { return kDeviceUniqueIdentifier; }

private:
    friend class Player;
    static void Reset();
};

} // namespace Engine
