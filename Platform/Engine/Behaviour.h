#pragma once
// A component that can be switched on and off; it is active while enabled on an object active in the
// hierarchy, and each change of that is delivered once.

#include "Engine/Component.h"

namespace Engine {

class Behaviour : public Component {
public:
    bool enabled() const { return enabled_; }
    void SetEnabled(bool value);
    bool isActiveAndEnabled() const { return active_; }

protected:
    void RefreshActiveState() override;
    // Each time the object is seen active in the hierarchy, before any enable (MonoBehaviour's Awake).
    virtual void Activate() { }
    virtual void DeliverEnable() { }
    virtual void DeliverDisable() { }

private:
    bool enabled_ = true;
    bool active_ = false;
};

} // namespace Engine
