#pragma once
// Reports the object becoming visible to a camera: (target, OnBecameVisible).

#include "Scr/Mode/Behaviour/BehaviourScript.h"

class OnBecameVisibleScript : public BehaviourScript {
protected:
    void OnBecameVisible() override;
};
