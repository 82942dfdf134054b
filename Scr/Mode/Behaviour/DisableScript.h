#pragma once
// Reports each disable: (target, OnDisable).

#include "Scr/Mode/Behaviour/BehaviourScript.h"

class DisableScript : public BehaviourScript {
protected:
    void OnDisable() override;
};
