/*
 * Turns pointer positions into enter, exit, drag, down and up calls on components. Move does the
 * raycast and updates the shared state; Press and Release go through Move first, so the hovered
 * element is current before they act. Objects are held weakly, so an element destroyed between
 * events locks to null and gets nothing. One event data object is reused until Reset, so a handler
 * that keeps it sees later values.
 */
#include "Engine/EventSystems/PointerRouter.h"

#include "Engine/EventSystems/EventInterfaces.h"
#include "Engine/GameObject.h"
#include "Engine/Guarded.h"
#include "Engine/UI/GraphicRaycaster.h"

#include <vector>

namespace Engine::EventSystems {

namespace {

struct RouterState {
    std::weak_ptr<GameObject> hovered;
    std::weak_ptr<GameObject> pressed;
    std::weak_ptr<GameObject> dragged;
    bool down = false;
    Vector2 last {0.0f};
    std::shared_ptr<PointerEventData> data = std::make_shared<PointerEventData>();
};

RouterState& state()
{
    static RouterState s;
    return s;
}

// The raw pointers stay valid only while something else owns the components, as Deliver arranges.
template <class H>
std::vector<H*> HandlersOn(const GameObject& object)
{
    std::vector<H*> found;
    for (const auto& behaviour : object.GetComponents<MonoBehaviour>()) {
        if (!behaviour->isActiveAndEnabled()) continue;
        if (auto* handler = dynamic_cast<H*>(behaviour.get())) found.push_back(handler);
    }
    return found;
}

// The element itself or its nearest parent with a handler of H.
template <class H>
std::shared_ptr<GameObject> HandlerObject(std::shared_ptr<GameObject> object)
{
    while (object && object->IsAlive()) {
        if (!HandlersOn<H>(*object).empty()) return object;
        auto up = object->transform()->parent();
        object = up ? up->gameObject() : nullptr;
    }
    return nullptr;
}

template <class H, class F>
void Deliver(const std::shared_ptr<GameObject>& object, F&& call)
{
    if (!object || !object->IsAlive()) return;
    // Keeps the handlers alive while a callback destroys things.
    const auto behaviours = object->GetComponents<MonoBehaviour>();
    // The handler list is fixed before the first call, so a component disabled by an earlier
    // handler still gets this event.
    for (H* handler : HandlersOn<H>(*object))
        Guarded([&] { call(*handler); });
}

} // namespace

std::shared_ptr<GameObject> PointerRouter::Raycast(Vector2 screenPosition)
{
    std::vector<RaycastResult> hits;
    UI::GraphicRaycaster::RaycastElements(screenPosition, nullptr, hits);
    return hits.empty() ? nullptr : hits.front().gameObject.lock();
}

void PointerRouter::Move(Vector2 position)
{
    auto& s = state();
    PointerEventData& data = *s.data;
    data.delta = position - s.last;
    data.position = position;
    s.last = position;
    auto hit = Raycast(position);
    auto hovered = s.hovered.lock();
    // Two children of one handling parent still count as a change: the parent hears exit, then
    // enter.
    if (hit != hovered) {
        Deliver<IPointerExitHandler>(
            HandlerObject<IPointerExitHandler>(hovered), [&](IPointerExitHandler& h) { h.OnPointerExit(data); });
        s.hovered = hit;
        Deliver<IPointerEnterHandler>(
            HandlerObject<IPointerEnterHandler>(hit), [&](IPointerEnterHandler& h) { h.OnPointerEnter(data); });
    }
    if (s.down && data.delta != Vector2(0.0f)) {
        auto eventData = s.data;
        Deliver<IDragHandler>(s.dragged.lock(), [&](IDragHandler& h) { h.OnDrag(eventData); });
    }
}

void PointerRouter::Press(Vector2 position)
{
    auto& s = state();
    // Runs before down is set, so the jump to the press point is not sent as a drag of this press.
    Move(position);
    s.down = true;
    s.data->pressPosition = position;
    // Coming from (10, 10) to (14, 13), Move left a delta of (4, 3); the down event reports zero.
    s.data->delta = Vector2(0.0f);
    auto hit = s.hovered.lock();
    s.pressed = hit;
    s.dragged = HandlerObject<IDragHandler>(hit);
    Deliver<IPointerDownHandler>(
        HandlerObject<IPointerDownHandler>(hit), [&](IPointerDownHandler& h) { h.OnPointerDown(*s.data); });
}

void PointerRouter::Release(Vector2 position)
{
    auto& s = state();
    // Down is still set here, so the last stretch of movement reaches the drag handler before the
    // up event.
    Move(position);
    s.down = false;
    auto pressed = s.pressed.lock();
    s.pressed.reset();
    s.dragged.reset();
    Deliver<IPointerUpHandler>(
        HandlerObject<IPointerUpHandler>(pressed), [&](IPointerUpHandler& h) { h.OnPointerUp(*s.data); });
}

void PointerRouter::Reset()
{
    state() = RouterState {};
}

} // namespace Engine::EventSystems
