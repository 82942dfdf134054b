#pragma once
// A particle system component. The stand-in draws nothing: it records each emission with the
// parameters it was given, for tests to read.

#include "Engine/Component.h"
#include "Engine/ValueTypes.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace Engine {

class ParticleSystem : public Component {
public:
    // Overrides of the system's own settings for one emission; none keeps the system's setting.
    struct EmitParams {
        std::optional<Vector3> position;
        std::optional<float> startLifetime;
        std::optional<float> startSize;
        std::optional<float> rotation;
    };
    struct Emission {
        EmitParams params;
        int32_t count;
    };

    void Emit(const EmitParams& params, int32_t count);
    const std::vector<Emission>& emissions() const { return emissions_; }

private:
    std::vector<Emission> emissions_;
};

} // namespace Engine
