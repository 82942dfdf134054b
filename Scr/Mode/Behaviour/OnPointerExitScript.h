#pragma once
// Reports a pointer leaving the UI element: (target, OnPointerExit).

#include "Engine/EventSystems/EventInterfaces.h"
#include "Scr/Mode/Behaviour/BehaviourScript.h"

class OnPointerExitScript : public BehaviourScript, public Engine::EventSystems::IPointerExitHandler {
public:
    void OnPointerExit(Engine::EventSystems::PointerEventData& eventData) override;
};
