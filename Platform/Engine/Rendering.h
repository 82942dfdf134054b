#pragma once
// How a renderer takes part in lighting: probes and shadows.

#include <cstdint>

namespace Engine::Rendering {

enum class LightProbeUsage : int32_t { Off = 0, BlendProbes = 1, UseProxyVolume = 2, CustomProvided = 4 };
enum class ReflectionProbeUsage : int32_t { Off = 0, BlendProbes = 1, BlendProbesAndSkybox = 2, Simple = 3 };
enum class ShadowCastingMode : int32_t { Off = 0, On = 1, TwoSided = 2, ShadowsOnly = 3 };

} // namespace Engine::Rendering
