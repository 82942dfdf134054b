/*
 * Answers free-space queries through one process-wide probe; the slot always holds a callable, so
 * TotalFreeSpace calls it unchecked, and errors thrown by the probe reach the caller.
 */
#include "Engine/System/IO/DriveInfo.h"

#include <utility>

namespace System::IO {

namespace {

uint64_t PlatformFreeSpace(const std::filesystem::path& path)
{
    return std::filesystem::space(path).free;
}

DriveInfo::Probe& Current()
{
    static DriveInfo::Probe probe = &PlatformFreeSpace;
    return probe;
}

} // namespace

uint64_t DriveInfo::TotalFreeSpace(const std::filesystem::path& path)
{
    return Current()(path);
}

void DriveInfo::SetProbe(Probe probe)
{
    Current() = probe ? std::move(probe) : Probe(&PlatformFreeSpace);
}

} // namespace System::IO
