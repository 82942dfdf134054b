#pragma once
// Makes the image on its object take pointer hits only where the sprite is at least half opaque.

#include "Engine/MonoBehaviour.h"

class ButtonImage : public Engine::MonoBehaviour {
public:
    static constexpr float kHitAlpha = 0.5f;

    void Start() override;
};
