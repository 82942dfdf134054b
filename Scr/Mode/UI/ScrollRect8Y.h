#pragma once
// A scroll view that skips its after-frame work while scaled to nothing (a hidden page).

#include "Engine/UI/ScrollRect.h"

class ScrollRect8Y : public Engine::UI::ScrollRect {
protected:
    void LateUpdate() override;
};
