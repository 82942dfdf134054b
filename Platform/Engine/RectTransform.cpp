#include "Engine/RectTransform.h"

#include <memory>

namespace Engine {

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
