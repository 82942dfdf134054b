/*
 * Forwards name and tag to the owning object, which is held weakly; once it is gone, reads fall
 * back to the component's own name and an empty tag.
 */
#include "Engine/Component.h"

#include "Engine/GameObject.h"
#include "Engine/Transform.h"

namespace Engine {

std::shared_ptr<Transform> Component::transform() const
{
    auto owner = gameObject();
    return owner ? owner->transform() : nullptr;
}

std::string Component::name() const
{
    auto owner = gameObject();
    return owner ? owner->name() : Object::name();
}

void Component::SetName(std::string name)
{
    if (auto owner = gameObject()) {
        owner->SetName(std::move(name));
    } else {
        Object::SetName(std::move(name));
    }
}

std::string Component::tag() const
{
    auto owner = gameObject();
    return owner ? owner->tag() : std::string();
}

void Component::SetTag(std::string tag)
{
    if (auto owner = gameObject()) owner->SetTag(std::move(tag));
}

bool Component::CompareTag(std::string_view tag) const
{
    auto owner = gameObject();
    return owner && owner->CompareTag(tag);
}

bool Component::removing() const
{
    if (removing_) return true;
    auto owner = gameObject();
    // A component without an owner counts as being removed, so it cannot become active.
    return !owner || owner->removing_;
}

void Component::MarkRemoved()
{
    removing_ = true;
    Object::Remove();
}

void Component::Remove()
{
    if (!IsAlive() || removing_) return;
    // Set before the callbacks: the refresh then sees the component as inactive, and a nested
    // Remove returns at once.
    removing_ = true;
    RefreshActiveState();
    DeliverDestroy();
    // Detached only after the callbacks, which can therefore still reach the object.
    if (auto owner = gameObject()) owner->DetachComponent(*this);
    Object::Remove();
}

} // namespace Engine
