#pragma once
// The placement of a UI element inside its parent's rectangle. The stand-in keeps the element's
// size and pivot; its screen rectangle is that size around its world position (one unit a pixel).

#include "Engine/Delegate.h"
#include "Engine/Transform.h"
#include "Engine/ValueTypes.h"

namespace Engine {

class RectTransform : public Transform {
public:
    // Asks the components that drive a rect transform's properties to apply them again.
    using ReapplyDrivenProperties = Delegate<"Engine.RectTransform.ReapplyDrivenProperties", void(RectTransform*)>;

    Vector2 sizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(Vector2 size) { sizeDelta_ = size; }
    Vector2 pivot() const { return pivot_; }
    void SetPivot(Vector2 pivot) { pivot_ = pivot; }
    // The rectangle in local space, the pivot at the origin.
    Rect rect() const { return {-pivot_.x * sizeDelta_.x, -pivot_.y * sizeDelta_.y, sizeDelta_.x, sizeDelta_.y}; }
    // The rectangle on the screen.
    Rect ScreenRect() const
    {
        const Rect local = rect();
        const Vector3 at = position();
        return {at.x + local.x, at.y + local.y, local.width, local.height};
    }

private:
    Vector2 sizeDelta_ {100.0f, 100.0f};
    Vector2 pivot_ {0.5f, 0.5f};
};

} // namespace Engine
