#pragma once
// The sharing SDK's values that its results carry.

#include <cstdint>

namespace Sharing::Sdk::Client {

// How a share or authorisation request ended.
enum class ResponseState : int32_t {};
// A sharing platform.
enum class PlatformKind : int32_t {};

} // namespace Sharing::Sdk::Client
