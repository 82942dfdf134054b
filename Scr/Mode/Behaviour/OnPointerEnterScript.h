#pragma once
// Reports a pointer entering the UI element: (target, OnPointerEnter).

#include "Engine/EventSystems/EventInterfaces.h"
#include "Scr/Mode/Behaviour/BehaviourScript.h"

class OnPointerEnterScript : public BehaviourScript, public Engine::EventSystems::IPointerEnterHandler {
public:
    void OnPointerEnter(Engine::EventSystems::PointerEventData& eventData) override;
};
