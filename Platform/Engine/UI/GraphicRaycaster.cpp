#include "Engine/UI/GraphicRaycaster.h"

namespace Engine::UI {

void GraphicRaycaster::AddTarget(const std::shared_ptr<GameObject>& element, Rect screenRect)
{
    targets_.push_back({element, screenRect});
}

void GraphicRaycaster::Raycast(
    const EventSystems::PointerEventData& eventData, std::vector<EventSystems::RaycastResult>& results) const
{
    for (const auto& target : targets_) {
        auto element = target.element.lock();
        if (!element || !element->IsAlive() || !element->activeInHierarchy()) continue;
        if (target.rect.Contains(eventData.position)) results.push_back({element});
    }
}

} // namespace Engine::UI
