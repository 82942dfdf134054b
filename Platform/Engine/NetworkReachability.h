/*
 * Maps each way of reaching the internet to its enumerator's spelling, in a function that also
 * works at compile time.
 */
#pragma once
// How the device reaches the internet, as the engine names it.

#include <cstdint>
#include <string_view>

namespace Engine {

enum class NetworkReachability : int32_t {
    NotReachable = 0,
    ReachableViaCarrierDataNetwork = 1,
    ReachableViaLocalAreaNetwork = 2,
};

constexpr std::string_view NetworkReachabilityName(NetworkReachability reachability)
{
    switch (reachability) {
    case NetworkReachability::NotReachable:
        return "NotReachable";
    case NetworkReachability::ReachableViaCarrierDataNetwork:
        return "ReachableViaCarrierDataNetwork";
    case NetworkReachability::ReachableViaLocalAreaNetwork:
        return "ReachableViaLocalAreaNetwork";
    }
    // Reached only by a number cast to the enum that matches no enumerator, such as 3.
    return "";
}

} // namespace Engine
