/*
 * Scales the box by the transform and returns it as centre and half size.
 */
#include "Engine/Collider.h"

#include "Engine/Transform.h"

namespace Engine {

Bounds Collider::bounds() const
{
    auto at = transform();
    if (!at) return {center_, size_ * 0.5f};
    return {at->position() + center_ * at->lossyScale(), size_ * at->lossyScale() * 0.5f};
}

} // namespace Engine
