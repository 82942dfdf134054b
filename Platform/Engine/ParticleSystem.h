#pragma once
// A particle system component. The stand-in draws nothing: it records each emission with the
// parameters it was given, for tests to read, and fails one where a test's script throws.

#include "Engine/Component.h"
#include "Engine/ValueTypes.h"

#include <cstdint>
#include <functional>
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

    // Sees each emission after it is recorded; what it throws, Emit throws.
    using Script = std::function<void(const Emission&)>;

    void Emit(const EmitParams& params, int32_t count);
    const std::vector<Emission>& emissions() const { return emissions_; }
    void SetScript(Script script) { script_ = std::move(script); }

private:
    std::vector<Emission> emissions_;
    Script script_;
};

} // namespace Engine
