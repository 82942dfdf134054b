#pragma once
// Reports the mouse release after a press on the object's collider, unless the pointer is
// over the UI: (target, OnMouseUp).

#include "Scr/Mode/Behaviour/BehaviourScript.h"

class MouseUpScript : public BehaviourScript {
protected:
    void OnMouseUp() override;
};
