#pragma once
// Starts a named legacy animation of its object at a set time, so that copies of one animated
// object do not move in step.

#include "Engine/MonoBehaviour.h"
#include "Scr/Mode/Support/OnceWarning.h"

#include <string>

class AnimationStartTime : public Engine::MonoBehaviour {
public:
    void Start() override;

    std::string AnimationName;
    float StartTime = 0.0f;

private:
    OnceWarning missingState_;
};
