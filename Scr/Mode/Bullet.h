#pragma once
// One projectile in flight: the two ends it flies between, the arc's timing and height, and the
// scene objects it moves. BulletList drives these; scripts may make and step their own.

#include "Engine/GameObject.h"
#include "Engine/ParticleSystem.h"
#include "Engine/Transform.h"
#include "Engine/ValueTypes.h"

#include <cstdint>
#include <memory>

class Bullet {
public:
    void Start() { }
    // One motion step at the current game time. Does nothing while the emission is off or missing
    // (landed, switched off by a script, or never launched).
    void Update();
    // Strictly after the flight and the delay.
    bool IsOver() const;

    int32_t fromId = 0;
    int32_t toId = 0;
    float flyTime = 0;
    float flyHeight = 0;
    std::weak_ptr<Engine::Transform> fromTransform;
    std::weak_ptr<Engine::Transform> toTransform;
    float fromOffsetX = 0;
    float fromOffsetY = 0;
    float fromOffsetZ = 0;
    float toOffsetX = 0;
    float toOffsetY = 0;
    float toOffsetZ = 0;
    float startTime = -1;
    float delayTime = 0.5f;
    Engine::Vector3 fromPosition {0.0f};
    Engine::Vector3 toPosition {0.0f};
    bool invalid = false;
    std::weak_ptr<Engine::GameObject> self;
    std::weak_ptr<Engine::Transform> selfBullet;
    std::weak_ptr<Engine::Transform> selfTransform;
    std::shared_ptr<Engine::ParticleSystem::EmissionModule> emissionModule;

    // The last position computed by any projectile.
    static Engine::Vector3 tVector3;

private:
    // Where the arc is t seconds into the flight.
    Engine::Vector3 ArcPoint(float t) const;
    void FollowEnds();
    // Hides the body and stops the emission.
    void Land();
};
