#pragma once
// The UI raycaster of a canvas. A UI element is hit where its screen rectangle holds the point while
// its object is active and it has an active raycast target graphic; elements created later lie on
// top. The pointer routing raycasts every element, a canvas's raycaster those at or below its object.

#include "Engine/EventSystems/PointerEventData.h"
#include "Engine/EventSystems/RaycastResult.h"
#include "Engine/MonoBehaviour.h"
#include "Engine/ValueTypes.h"

#include <vector>

namespace Engine::UI {

class GraphicRaycaster : public MonoBehaviour {
public:
    // Appends a hit for each of this canvas's elements under the event's position, topmost first.
    void Raycast(
        const EventSystems::PointerEventData& eventData, std::vector<EventSystems::RaycastResult>& results) const;

    // Appends a hit for each element under the screen point, topmost first; with a root, only the
    // root and the elements below it.
    static void RaycastElements(
        Vector2 screenPosition, const GameObject* root, std::vector<EventSystems::RaycastResult>& results);
};

} // namespace Engine::UI
