#pragma once
// How a scene load treats the scenes already loaded.

#include <cstdint>

namespace Engine {

enum class LoadSceneMode : int32_t { Single = 0, Additive = 1 };

} // namespace Engine
