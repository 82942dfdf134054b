#pragma once
// Reports the release of the pointer pressed on the UI element: (target, OnPointerUp).

#include "Engine/EventSystems/EventInterfaces.h"
#include "Scr/Mode/Behaviour/BehaviourScript.h"

class OnPointerUpScript : public BehaviourScript, public Engine::EventSystems::IPointerUpHandler {
public:
    void OnPointerUp(Engine::EventSystems::PointerEventData& eventData) override;
};
