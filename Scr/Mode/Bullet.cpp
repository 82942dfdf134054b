#include "Scr/Mode/Bullet.h"

#include "Engine/Time.h"

#include <cmath>

Engine::Vector3 Bullet::tVector3 {0.0f};

namespace {

constexpr float kPi = 3.1415927f;

} // namespace

void Bullet::Update()
{
    if (!emissionModule || !emissionModule->enabled()) return;
    const float t = Engine::Time::time() - startTime;
    const bool over = t > flyTime;
    if (over && flyTime > 0) {
        Land();
        return;
    }
    FollowEnds();
    tVector3 = ArcPoint(t);
    if (const auto moved = selfTransform.lock(); Engine::Alive(moved)) moved->SetPosition(tVector3);
    // A flight of no length is placed at its end and lands in the same step.
    if (over) Land();
}

bool Bullet::IsOver() const
{
    return Engine::Time::time() - startTime > flyTime + delayTime;
}

Engine::Vector3 Bullet::ArcPoint(float t) const
{
    const Engine::Vector3 F = fromPosition + Engine::Vector3(fromOffsetX, fromOffsetY, fromOffsetZ);
    const Engine::Vector3 D = toPosition + Engine::Vector3(toOffsetX, toOffsetY, toOffsetZ);
    const float T = flyTime;
    // The formulas' end point: no time to divide by.
    if (!(T > 0)) return {D.x, D.y - F.y, D.z};
    // The height is measured from 0, not from the source.
    return {
        F.x + t * (D.x - F.x) / T, t * (D.y - F.y) / T + flyHeight * std::sin(kPi * t / T), F.z + t * (D.z - F.z) / T};
}

void Bullet::FollowEnds()
{
    if (invalid) return;
    if (const auto from = fromTransform.lock(); Engine::Alive(from)) fromPosition = from->position();
    if (const auto to = toTransform.lock(); Engine::Alive(to)) toPosition = to->position();
}

void Bullet::Land()
{
    if (const auto body = selfBullet.lock(); Engine::Alive(body)) body->SetLocalScale(Engine::Vector3(0.0f));
    emissionModule->SetEnabled(false);
}
