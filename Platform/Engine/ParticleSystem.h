#pragma once
// A particle system component. The stand-in draws nothing: it records each explicit emission with
// the parameters it was given, for tests to read, and fails one where a test's script throws. It
// keeps a count of the particles alive (those emitted since the last Clear) and the switch of its
// continuous emission, reached through the emission module.

#include "Engine/Component.h"
#include "Engine/ValueTypes.h"

#include <cstdint>
#include <functional>
#include <memory>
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

    // A handle on the continuous emission of one system: copies reach the same system; once the
    // system is gone, it reads as off and ignores writes.
    class EmissionModule {
    public:
        EmissionModule() = default;
        explicit EmissionModule(std::weak_ptr<ParticleSystem> system)
            : system_(std::move(system))
        {
        }
        bool enabled() const;
        void SetEnabled(bool value) const;
        std::shared_ptr<ParticleSystem> system() const;

    private:
        std::weak_ptr<ParticleSystem> system_;
    };

    // Sees each emission after it is recorded; what it throws, Emit throws.
    using Script = std::function<void(const Emission&)>;

    void Emit(const EmitParams& params, int32_t count);
    const std::vector<Emission>& emissions() const { return emissions_; }
    void SetScript(Script script) { script_ = std::move(script); }

    EmissionModule emission() { return EmissionModule(Self<ParticleSystem>()); }
    int32_t particleCount() const { return particleCount_; }
    // Removes every particle alive; the record of emissions stays.
    void Clear() { particleCount_ = 0; }

private:
    std::vector<Emission> emissions_;
    Script script_;
    int32_t particleCount_ = 0;
    bool emissionEnabled_ = true;
};

} // namespace Engine
