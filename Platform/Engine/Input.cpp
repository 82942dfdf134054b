/*
 * Turns pointer and touch calls into actions queued on FrameHooks, which later change one shared
 * MouseInput that the getters read. A step runs as BeginStep, the queued actions, then EndStep:
 * the first drops lifted touches and notes the pointer position, the actions update state and
 * notify the pointer router and collider objects, and the last derives the pointer and its
 * movement. A caller that queues an action therefore still reads the old state until the next
 * step.
 */
#include "Engine/Input.h"

#include "Engine/Collider.h"
#include "Engine/EventSystems/PointerRouter.h"
#include "Engine/GameObject.h"
#include "Engine/Guarded.h"
#include "Engine/MonoBehaviour.h"
#include "Engine/FrameHooks.h"
#include "Engine/World.h"

#include <algorithm>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace Engine {

namespace {

using EventSystems::PointerRouter;

// Main thread: the input step writes, scripts read.
struct MouseInput {
    Vector3 position {0.0f};
    // Weak, so a press does not keep the object alive; if it is gone by the release, nobody gets
    // OnMouseUp.
    std::weak_ptr<GameObject> pressed;
    // Where the pointer was when this frame's input step began, and how far it moved in it.
    Vector3 stepStart {0.0f};
    Vector2 stepMovement {0.0f};
    std::vector<Touch> touches;
};

constexpr const char* kTouchIndex = "Index out of bounds.";
constexpr const char* kUnknownAxis = "Input Axis {0} is not setup.";
constexpr std::string_view kMouseX = "Mouse X";
constexpr std::string_view kMouseY = "Mouse Y";

MouseInput& mouse()
{
    static MouseInput s;
    return s;
}

// Compares the point directly with the x and y of each enabled collider's box, edges included, and
// keeps the box with the lowest near z. With boxes starting at z 2 and z 5 under the point, the
// one at 2 wins in either order; on a tie the first one found stays.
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
        // Checked just before each call, so a behaviour that an earlier handler disabled is
        // skipped. Guarded lets the remaining behaviours run when one throws.
        if (behaviour->isActiveAndEnabled()) Guarded([&] { call(*behaviour); });
    }
}

void SetPosition(Vector2 position)
{
    mouse().position = Vector3(position, 0.0f);
}

// Ignores lifted touches, which stay listed until the next step, so a finger that goes up and down
// again within one step gets a second entry. The result points into the vector and is valid only
// until touches are added or removed.
Touch* FindTouch(int32_t fingerId)
{
    auto& touches = mouse().touches;
    auto found = std::find_if(touches.begin(), touches.end(), [fingerId](const Touch& t) {
        return t.fingerId == fingerId && t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled;
    });
    return found == touches.end() ? nullptr : &*found;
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
        // Looked up after the router has handled the press, so it sees whatever the UI handlers
        // changed. A press that hits nothing stores none and so forgets the previous target.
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
        // Cleared before the handlers run, so a second release without a new press sends nothing.
        mouse().pressed.reset();
        SendToBehaviours(pressed, [](MonoBehaviour& b) { b.OnMouseUp(); });
    });
}

int32_t Input::touchCount()
{
    return static_cast<int32_t>(mouse().touches.size());
}

Touch Input::GetTouch(int32_t index)
{
    const auto& touches = mouse().touches;
    if (index < 0 || index >= static_cast<int32_t>(touches.size())) throw std::out_of_range(kTouchIndex);
    return touches[static_cast<size_t>(index)];
}

void Input::TouchDown(int32_t fingerId, Vector2 position)
{
    FrameHooks::QueueInput([fingerId, position] {
        if (FindTouch(fingerId)) return;
        mouse().touches.push_back(Touch {fingerId, position, Vector2 {0.0f}, TouchPhase::Began});
    });
}

void Input::TouchMove(int32_t fingerId, Vector2 position)
{
    FrameHooks::QueueInput([fingerId, position] {
        Touch* touch = FindTouch(fingerId);
        if (!touch || touch->position == position) return;
        // Adds up over the step: moves from x 10 to 14 and then to 20 leave a delta of 4 + 6 = 10.
        touch->deltaPosition += position - touch->position;
        touch->position = position;
        // A touch that began in this step stays Began even if it also moved, or scripts would miss
        // its start.
        if (touch->phase != TouchPhase::Began) touch->phase = TouchPhase::Moved;
    });
}

void Input::TouchUp(int32_t fingerId)
{
    FrameHooks::QueueInput([fingerId] {
        // Only marked here; BeginStep of the next step removes it, which gives scripts one frame
        // to see Ended.
        if (Touch* touch = FindTouch(fingerId)) touch->phase = TouchPhase::Ended;
    });
}

float Input::GetAxis(std::string_view axisName)
{
    const Vector2 movement = mouse().stepMovement * kPointerSensitivity;
    if (axisName == kMouseX) return movement.x;
    if (axisName == kMouseY) return movement.y;
    std::string message = kUnknownAxis;
    message.replace(message.find("{0}"), 3, axisName);
    throw std::invalid_argument(message);
}

void Input::BeginStep()
{
    auto& m = mouse();
    // Must come before the loop below, which would turn lifted touches into Stationary ones that
    // never leave.
    std::erase_if(
        m.touches, [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; });
    for (auto& touch : m.touches) {
        touch.phase = TouchPhase::Stationary;
        touch.deltaPosition = Vector2 {0.0f};
    }
    m.stepStart = m.position;
}

void Input::EndStep()
{
    auto& m = mouse();
    // Has to precede the subtraction so that finger movement counts as pointer movement. If the
    // step started at (100, 50) and the first finger is now at (130, 50), the movement is (30, 0)
    // and GetAxis gives 3 for "Mouse X".
    if (!m.touches.empty()) SetPosition(m.touches.front().position);
    m.stepMovement = Vector2(m.position - m.stepStart);
}

void Input::Reset()
{
    mouse() = MouseInput {};
    PointerRouter::Reset();
}

} // namespace Engine
