#pragma once
// Reports every physics step: (target, FixedUpdate). The sender is fixed at the first step.

#include "Scr/Mode/Behaviour/BehaviourScript.h"

class FixedUpdateScript : public BehaviourScript {
public:
    void FixedUpdate() override;

private:
    ReusedList args;
};
