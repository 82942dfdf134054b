#pragma once
// Reports each enable: (target, OnEnable).

#include "Scr/Mode/Behaviour/BehaviourScript.h"

class EnableScript : public BehaviourScript {
protected:
    void OnEnable() override;
};
