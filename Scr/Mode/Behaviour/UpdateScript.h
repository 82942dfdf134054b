#pragma once
// Reports every frame: (target, Update). The sender is fixed at the first frame.

#include "Scr/Mode/Behaviour/BehaviourScript.h"

class UpdateScript : public BehaviourScript {
public:
    void Update() override;

private:
    ReusedList args;
};
