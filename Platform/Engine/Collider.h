#pragma once
// A box the mouse can click: centre and size in the object's space, placed at its world position.
// The stand-in's mouse ray starts at the screen point and runs along +z, one unit a pixel.

#include "Engine/Component.h"
#include "Engine/ValueTypes.h"

namespace Engine {

class Collider : public Component {
public:
    bool enabled() const { return enabled_; }
    void SetEnabled(bool value) { enabled_ = value; }
    Vector3 center() const { return center_; }
    void SetCenter(Vector3 center) { center_ = center; }
    Vector3 size() const { return size_; }
    void SetSize(Vector3 size) { size_ = size; }

    // In world space.
    Bounds bounds() const;

private:
    bool enabled_ = true;
    Vector3 center_ {0.0f};
    Vector3 size_ {1.0f};
};

} // namespace Engine
