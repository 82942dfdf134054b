#pragma once
// The base of the components that draw something. A renderer is visible while it is enabled on an
// object active in the hierarchy and some camera is active; each change is told to the object's
// active behaviours at the rendering step (OnBecameVisible, OnBecameInvisible).

#include "Engine/Component.h"

namespace Engine {

class Renderer : public Component {
public:
    bool enabled() const { return enabled_; }
    void SetEnabled(bool value) { enabled_ = value; }
    bool isVisible() const { return visible_; }

    // The rendering step's visibility callbacks.
    static void UpdateVisibility();

private:
    bool enabled_ = true;
    bool visible_ = false;
};

} // namespace Engine
