#include "Engine/ParticleSystem.h"

namespace Engine {

void ParticleSystem::Emit(const EmitParams& params, int32_t count)
{
    emissions_.push_back({params, count});
    if (script_) script_(emissions_.back());
}

} // namespace Engine
