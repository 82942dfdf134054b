#pragma once
// Reports that it was destroyed, with its authored text passed on unchanged: (nil, GCOnDestroy, ab).

#include "Scr/Mode/Behaviour/BehaviourScript.h"

#include <string>

class GCDestroyScript : public BehaviourScript {
public:
    std::string ab;

protected:
    void OnDestroy() override;
};
