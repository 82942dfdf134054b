#pragma once
// Reports a pointer pressed on the UI element: (target, OnPointerDown).

#include "Engine/EventSystems/EventInterfaces.h"
#include "Scr/Mode/Behaviour/BehaviourScript.h"

class OnPointerDownScript : public BehaviourScript, public Engine::EventSystems::IPointerDownHandler {
public:
    void OnPointerDown(Engine::EventSystems::PointerEventData& eventData) override;
};
