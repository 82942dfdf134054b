/*
 * Turns changes of the enabled flag and of the hierarchy into enable and disable deliveries, by
 * comparing the wanted state with the last one delivered.
 */
#include "Engine/Behaviour.h"

#include "Engine/GameObject.h"

namespace Engine {

namespace {

bool InActiveHierarchy(const Component& component)
{
    auto owner = component.gameObject();
    return component.IsAlive() && owner && owner->activeInHierarchy();
}

} // namespace

void Behaviour::SetEnabled(bool value)
{
    if (enabled_ == value) return;
    enabled_ = value;
    RefreshActiveState();
}

void Behaviour::RefreshActiveState()
{
    if (InActiveHierarchy(*this) && !removing()) Activate();
    // Activate may have run code that changed it all again.
    const bool wanted = enabled_ && !removing() && InActiveHierarchy(*this);
    if (wanted == active_) return;
    // Stored before the delivery, so a refresh from inside the callback compares against the new
    // state.
    active_ = wanted;
    if (wanted) {
        DeliverEnable();
    } else {
        DeliverDisable();
    }
}

} // namespace Engine
