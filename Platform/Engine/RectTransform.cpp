/*
 * Derives the rectangle from anchors, size delta and pivot, recursing up through rect-transform
 * parents.
 */
#include "Engine/RectTransform.h"

#include <memory>

namespace Engine {

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size)
{
    const int i = axis == Axis::Horizontal ? 0 : 1;
    // With full-width anchors in a 200-wide parent and delta -20, asking for 150 adds 150 - 180,
    // giving -50.
    sizeDelta_[i] += size - rect().size()[i];
}

Rect RectTransform::rect() const
{
    Vector2 size = sizeDelta_;
    if (auto parentRect = std::dynamic_pointer_cast<RectTransform>(parent())) {
        const Rect outer = parentRect->rect();
        size += (anchorMax_ - anchorMin_) * outer.size();
    }
    return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

} // namespace Engine
