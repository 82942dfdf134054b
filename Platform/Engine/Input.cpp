#include "Engine/Input.h"

#include "Engine/Collider.h"
#include "Engine/EventSystems/PointerRouter.h"
#include "Engine/GameObject.h"
#include "Engine/Guarded.h"
#include "Engine/MonoBehaviour.h"
#include "Engine/FrameHooks.h"
#include "Engine/World.h"

#include <limits>
#include <memory>

namespace Engine {

namespace {

using EventSystems::PointerRouter;

// Main thread: the input step writes, scripts read.
struct MouseInput {
    Vector3 position {0.0f};
    std::weak_ptr<GameObject> pressed;
};

MouseInput& mouse()
{
    static MouseInput s;
    return s;
}

std::shared_ptr<GameObject> ColliderHit(Vector2 point)
{
    std::shared_ptr<GameObject> nearest;
    float nearestZ = std::numeric_limits<float>::infinity();
    for (const auto& object : World::GameObjects()) {
        if (!object->activeInHierarchy()) continue;
        for (const auto& collider : object->GetComponents<Collider>()) {
            if (!collider->enabled()) continue;
            const Bounds box = collider->bounds();
            const Vector3 lo = box.min(), hi = box.max();
            if (point.x < lo.x || point.x > hi.x || point.y < lo.y || point.y > hi.y || lo.z >= nearestZ) continue;
            nearest = object;
            nearestZ = lo.z;
        }
    }
    return nearest;
}

template <class F>
void SendToBehaviours(const std::shared_ptr<GameObject>& object, F&& call)
{
    if (!object || !object->IsAlive()) return;
    for (const auto& behaviour : object->GetComponents<MonoBehaviour>()) {
        if (behaviour->isActiveAndEnabled()) Guarded([&] { call(*behaviour); });
    }
}

void SetPosition(Vector2 position)
{
    mouse().position = Vector3(position, 0.0f);
}

} // namespace

Vector3 Input::mousePosition()
{
    return mouse().position;
}

void Input::MoveMouse(Vector2 position)
{
    FrameHooks::QueueInput([position] {
        SetPosition(position);
        PointerRouter::Move(position);
    });
}

void Input::PressMouse(Vector2 position)
{
    FrameHooks::QueueInput([position] {
        SetPosition(position);
        PointerRouter::Press(position);
        auto hit = ColliderHit(position);
        mouse().pressed = hit;
        SendToBehaviours(hit, [](MonoBehaviour& b) { b.OnMouseDown(); });
    });
}

void Input::ReleaseMouse(Vector2 position)
{
    FrameHooks::QueueInput([position] {
        SetPosition(position);
        PointerRouter::Release(position);
        auto pressed = mouse().pressed.lock();
        mouse().pressed.reset();
        SendToBehaviours(pressed, [](MonoBehaviour& b) { b.OnMouseUp(); });
    });
}

void Input::Reset()
{
    mouse() = MouseInput {};
    PointerRouter::Reset();
}

} // namespace Engine
