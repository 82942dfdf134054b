#pragma once
// Reports the object no longer visible to any camera: (target, OnBecameInvisible).

#include "Scr/Mode/Behaviour/BehaviourScript.h"

class BecameInvisibleScript : public BehaviourScript {
protected:
    void OnBecameInvisible() override;
};
