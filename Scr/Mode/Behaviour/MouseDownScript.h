#pragma once
// Reports a mouse press on the object's collider, unless the pointer is over the UI:
// (target, OnMouseDown).

#include "Scr/Mode/Behaviour/BehaviourScript.h"

class MouseDownScript : public BehaviourScript {
protected:
    void OnMouseDown() override;
};
