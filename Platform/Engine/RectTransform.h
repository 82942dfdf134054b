#pragma once
// The placement of a UI element inside its parent's rectangle: anchors as fractions of the parent's
// rectangle, a size beyond what the anchors span, and a pivot, from which its own rectangle follows.

#include "Engine/Delegate.h"
#include "Engine/Transform.h"
#include "Engine/ValueTypes.h"

namespace Engine {

class RectTransform : public Transform {
public:
    // Asks the components that drive a rect transform's properties to apply them again.
    using ReapplyDrivenProperties = Delegate<"Engine.RectTransform.ReapplyDrivenProperties", void(RectTransform*)>;

    Vector2 anchorMin() const { return anchorMin_; }
    void SetAnchorMin(Vector2 value) { anchorMin_ = value; }
    Vector2 anchorMax() const { return anchorMax_; }
    void SetAnchorMax(Vector2 value) { anchorMax_ = value; }
    Vector2 sizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(Vector2 value) { sizeDelta_ = value; }
    enum class Axis { Horizontal, Vertical };
    // Makes the rectangle `size` long along `axis`, keeping the anchors.
    void SetSizeWithCurrentAnchors(Axis axis, float size);

    Vector2 pivot() const { return pivot_; }
    void SetPivot(Vector2 value) { pivot_ = value; }

    // In local space, the pivot at the origin: the anchored span of the parent's rectangle (none
    // without a rect-transform parent) plus the size delta.
    Rect rect() const;
    // The rectangle on the screen: its local rectangle around its world position (one unit a pixel).
    Rect ScreenRect() const
    {
        const Rect local = rect();
        const Vector3 at = position();
        return {at.x + local.x, at.y + local.y, local.width, local.height};
    }

private:
    Vector2 anchorMin_ {0.5f, 0.5f};
    Vector2 anchorMax_ {0.5f, 0.5f};
    Vector2 sizeDelta_ {100.0f, 100.0f};
    Vector2 pivot_ {0.5f, 0.5f};
};

} // namespace Engine
