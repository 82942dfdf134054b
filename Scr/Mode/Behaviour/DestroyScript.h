#pragma once
// Reports its destruction: (target, OnDestroy).

#include "Scr/Mode/Behaviour/BehaviourScript.h"

class DestroyScript : public BehaviourScript {
protected:
    void OnDestroy() override;
};
