#pragma once
// Reports that it was created, with its authored text passed on unchanged: (nil, GCAwake, ab).

#include "Scr/Mode/Behaviour/BehaviourScript.h"

#include <string>

class GCAwakeScript : public BehaviourScript {
public:
    std::string ab;

protected:
    void Awake() override;
};
