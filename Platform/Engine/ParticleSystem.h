#pragma once
// A particle system component. The stand-in draws nothing: it records each emission with the
// parameters it was given, for tests to read.

#include "Engine/Component.h"
#include "Engine/ValueTypes.h"

#include <cstdint>
#include <vector>

namespace Engine {

class ParticleSystem : public Component {
public:
    // Overrides of the system's own settings for one emission; each applies only once set.
    struct EmitParams {
        Vector3 position {};
        float startLifetime = 0;
        float startSize = 0;
        float rotation = 0;
        bool positionSet = false;
        bool startLifetimeSet = false;
        bool startSizeSet = false;
        bool rotationSet = false;

        void SetPosition(Vector3 value);
        void SetStartLifetime(float value);
        void SetStartSize(float value);
        void SetRotation(float value);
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
