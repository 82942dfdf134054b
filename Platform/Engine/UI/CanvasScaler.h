#pragma once
// Scales a canvas to the screen from a reference resolution; `matchWidthOrHeight` blends between
// following the width (0) and the height (1).

#include "Engine/MonoBehaviour.h"

namespace Engine::UI {

class CanvasScaler : public MonoBehaviour {
public:
    float matchWidthOrHeight = 0;
};

} // namespace Engine::UI
