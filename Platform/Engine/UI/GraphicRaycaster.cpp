/*
 * Hit testing walks the world's object list backwards, so later entries come first in the results.
 * Raycast narrows that walk to its own object's subtree, while a null root takes in every object.
 * Results are appended, and earlier entries in the vector stay.
 */
#include "Engine/UI/GraphicRaycaster.h"

#include "Engine/GameObject.h"
#include "Engine/RectTransform.h"
#include "Engine/UI/Graphic.h"
#include "Engine/World.h"

namespace Engine::UI {

namespace {

bool IsHit(const GameObject& object, Vector2 point)
{
    if (!object.activeInHierarchy()) return false;
    auto rect = std::dynamic_pointer_cast<RectTransform>(object.transform());
    if (!rect || !rect->ScreenRect().Contains(point)) return false;
    // One qualifying graphic is enough, so several on an object still give a single hit.
    for (const auto& graphic : object.GetComponents<Graphic>()) {
        if (graphic->raycastTarget && graphic->isActiveAndEnabled()) return true;
    }
    return false;
}

bool IsAtOrBelow(const GameObject& object, const GameObject& root)
{
    // Starts at the object itself, so the root counts as one of its own elements.
    for (auto transform = object.transform(); transform; transform = transform->parent()) {
        if (transform->gameObject().get() == &root) return true;
    }
    return false;
}

} // namespace

void GraphicRaycaster::Raycast(
    const EventSystems::PointerEventData& eventData, std::vector<EventSystems::RaycastResult>& results) const
{
    const auto root = gameObject();
    // A null root would widen the search to every element, so a raycaster without an object adds
    // nothing.
    if (root) RaycastElements(eventData.position, root.get(), results);
}

void GraphicRaycaster::RaycastElements(
    Vector2 screenPosition, const GameObject* root, std::vector<EventSystems::RaycastResult>& results)
{
    const auto objects = World::GameObjects();
    for (auto it = objects.rbegin(); it != objects.rend(); ++it) {
        if (IsHit(**it, screenPosition) && (!root || IsAtOrBelow(**it, *root))) results.push_back({*it});
    }
}

} // namespace Engine::UI
