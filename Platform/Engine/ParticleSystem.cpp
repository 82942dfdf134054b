/*
 * Records emissions, counts particles and switches continuous emission through a weakly held
 * system.
 */
#include "Engine/ParticleSystem.h"

#include <algorithm>
#include <limits>

namespace Engine {

void ParticleSystem::Emit(const EmitParams& params, int32_t count)
{
    emissions_.push_back({params, count});
    // A count of zero or less is still recorded and scripted; the 64-bit sum stops at the int32_t
    // maximum instead of overflowing.
    if (count > 0)
        particleCount_ = static_cast<int32_t>(
            std::min<int64_t>(int64_t {particleCount_} + count, std::numeric_limits<int32_t>::max()));
    // Runs last, so an emission whose script throws stays counted.
    if (script_) script_(emissions_.back());
}

bool ParticleSystem::EmissionModule::enabled() const
{
    const auto ps = system();
    return ps && ps->emissionEnabled_;
}

void ParticleSystem::EmissionModule::SetEnabled(bool value) const
{
    if (const auto ps = system()) ps->emissionEnabled_ = value;
}

std::shared_ptr<ParticleSystem> ParticleSystem::EmissionModule::system() const
{
    auto ps = system_.lock();
    return Alive(ps) ? ps : nullptr;
}

} // namespace Engine
