#pragma once
// Moves its UI element with the pointer while it is dragged, kept inside the 1136 x 640 reference
// canvas. It makes no event call.

#include "Engine/EventSystems/EventInterfaces.h"
#include "Scr/Mode/Behaviour/BehaviourScript.h"

#include <memory>

class DragScript : public BehaviourScript, public Engine::EventSystems::IDragHandler {
public:
    // Only the event's delta is used.
    void OnDrag(const std::shared_ptr<Engine::EventSystems::PointerEventData>& eventData) override;
};
