#pragma once
// The UI raycaster of a canvas: a pointer position hits each UI element whose screen rectangle
// holds it while the element's object is active. The stand-in lays out nothing, so elements are
// entered with their rectangles.

#include "Engine/EventSystems/PointerEventData.h"
#include "Engine/EventSystems/RaycastResult.h"
#include "Engine/MonoBehaviour.h"
#include "Engine/ValueTypes.h"

#include <memory>
#include <vector>

namespace Engine::UI {

class GraphicRaycaster : public MonoBehaviour {
public:
    void AddTarget(const std::shared_ptr<GameObject>& element, Rect screenRect);
    // Appends a hit for each element under the event's position, in the order entered.
    void Raycast(
        const EventSystems::PointerEventData& eventData, std::vector<EventSystems::RaycastResult>& results) const;

private:
    struct Target {
        std::weak_ptr<GameObject> element;
        Rect rect;
    };
    std::vector<Target> targets_;
};

} // namespace Engine::UI
