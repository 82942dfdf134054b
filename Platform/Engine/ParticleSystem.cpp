#include "Engine/ParticleSystem.h"

namespace Engine {

void ParticleSystem::EmitParams::SetPosition(Vector3 value)
{
    position = value;
    positionSet = true;
}

void ParticleSystem::EmitParams::SetStartLifetime(float value)
{
    startLifetime = value;
    startLifetimeSet = true;
}

void ParticleSystem::EmitParams::SetStartSize(float value)
{
    startSize = value;
    startSizeSet = true;
}

void ParticleSystem::EmitParams::SetRotation(float value)
{
    rotation = value;
    rotationSet = true;
}

void ParticleSystem::Emit(const EmitParams& params, int32_t count)
{
    emissions_.push_back({params, count});
}

} // namespace Engine
