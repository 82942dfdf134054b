#pragma once
// Free space of the filesystem that holds a path, through a probe that tests replace. The probe
// throws when the filesystem cannot be read.

#include <cstdint>
#include <filesystem>
#include <functional>

namespace System::IO {

class DriveInfo {
public:
    using Probe = std::function<uint64_t(const std::filesystem::path&)>;

    // The filesystem's total free space in bytes, quotas aside.
    static uint64_t TotalFreeSpace(const std::filesystem::path& path);
    // Null puts the platform's own probe back.
    static void SetProbe(Probe probe);
};

} // namespace System::IO
