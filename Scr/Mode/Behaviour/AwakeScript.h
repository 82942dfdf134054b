#pragma once
// Reports its creation: (target, Awake).

#include "Scr/Mode/Behaviour/BehaviourScript.h"

class AwakeScript : public BehaviourScript {
protected:
    void Awake() override;
};
