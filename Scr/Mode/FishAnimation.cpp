#include "Scr/Mode/FishAnimation.h"

#include "Engine/Debug.h"
#include "Engine/Random.h"
#include "Engine/Time.h"
#include "Engine/Transform.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

namespace {

constexpr const char* kNoParent = "FishAnimation: a fish without a parent does not wander";
// A fish that has not reached its target this long after its last rest gives up and waits again.
constexpr float kGiveUpTime = 5.0f;
// The heading snaps within rotateSpeed times this (degrees); swimming eases in within moveSpeed times this.
constexpr float kNearFactor = 0.15f;
constexpr float kArrivalScale = 0.01f;
constexpr float kNoDirection = 1e-5f;
const Engine::Color kRed {1.0f, 0.0f, 0.0f, 1.0f};

// (angle - from) wrapped into [0, 360), then into (-180, 180]: the shorter way round.
float ShorterTurn(float from, float angle)
{
    float delta = std::fmod(angle - from, 360.0f);
    if (delta < 0.0f) delta += 360.0f;
    return delta > 180.0f ? delta - 360.0f : delta;
}

} // namespace

void FishAnimation::SetSpawnPosition(Engine::Vector3 pos)
{
    ready = true;
    timer = 0.0f;
    originPosition = pos;
    transform()->SetPosition(pos);
}

void FishAnimation::DrawLine(Engine::Rect rect)
{
    const Engine::Vector3 corners[] = {{rect.xMin(), rect.yMin(), 0.0f}, {rect.xMin(), rect.yMax(), 0.0f},
        {rect.xMax(), rect.yMax(), 0.0f}, {rect.xMax(), rect.yMin(), 0.0f}};
    for (size_t i = 0; i < std::size(corners); ++i)
        Engine::Debug::DrawLine(corners[i], corners[(i + 1) % std::size(corners)], kRed);
}

void FishAnimation::Start()
{
    SetSpawnPosition(transform()->position());
    auto parent = transform()->parent();
    if (!parent) {
        noParent_.Log(kNoParent);
        return;
    }
    originalDeltaPos = originPosition - parent->position();
}

void FishAnimation::DrawTarget()
{
    intervalTime = Engine::Random::Range(0.0f, maxIntervalTime);
    const float dx = Engine::Random::Range(-moveRange, moveRange);
    const float dz = Engine::Random::Range(-moveRange, moveRange);
    targetPos = Engine::Vector3 {originPosition.x + dx, originPosition.y, originPosition.z + dz};
}

void FishAnimation::Update()
{
    timer += Engine::Time::deltaTime();
    auto parent = transform()->parent();
    if (!parent) {
        noParent_.Log(kNoParent);
        return;
    }
    const Engine::Vector3 p = parent->position();
    if (std::abs(p.x - originPosition.x) > thresholdRange.x || std::abs(p.z - originPosition.z) > thresholdRange.z) {
        SetSpawnPosition(p + originalDeltaPos);
        return;
    }
    if (timer >= intervalTime && ready) {
        ready = false;
        DrawTarget();
    }
    if (timer > kGiveUpTime) {
        timer = 0.0f;
        ready = true;
        return;
    }
    if (ready) return;
    Swim();
}

void FishAnimation::Swim()
{
    auto self = transform();
    const float frame = Engine::Time::deltaTime();
    const Engine::Vector3 position = self->position();
    const Engine::Vector3 toTarget = targetPos - position;
    distance = glm::length(toTarget);
    const Engine::Vector3 d = distance > kNoDirection ? toTarget / distance : Engine::Vector3 {0.0f};
    // Held to acos's domain: a normalised vector's z can round just past 1.
    angle = glm::degrees(std::acos(std::clamp(d.z, -1.0f, 1.0f)));
    if (targetPos.x < position.x) angle = -angle;

    const float y0 = self->eulerAngles().y;
    const float yaw = std::abs(y0 - angle) < rotateSpeed * kNearFactor
        ? angle
        : y0 + std::clamp(frame * rotateSpeed, 0.0f, 1.0f) * ShorterTurn(y0, angle);
    self->SetEulerAngles({0.0f, yaw, 0.0f});

    if (distance > moveSpeed * kNearFactor) {
        self->Translate({0.0f, 0.0f, moveSpeed * frame});
        return;
    }
    const float scaleX = self->localScale().x;
    const float s = std::clamp(moveSpeed * frame / scaleX * 5.0f, 0.0f, 1.0f);
    const Engine::Vector3 eased = position + toTarget * s;
    self->SetPosition(eased);
    distance = glm::length(targetPos - eased);
    if (distance <= kArrivalScale * scaleX) {
        self->SetPosition(targetPos);
        timer = 0.0f;
        ready = true;
    }
}
