#pragma once
// What the device tells about itself. The stand-in reports the host's name until told otherwise.

#include <string>

namespace Engine {

class SystemInfo {
public:
    static std::string deviceName();
    static void SetDeviceName(std::string name);

private:
    friend class Player;
    static void Reset();
};

} // namespace Engine
