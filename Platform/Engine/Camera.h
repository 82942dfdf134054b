#pragma once
// A camera component.

#include "Engine/Behaviour.h"
#include "Engine/Delegate.h"

#include <memory>

namespace Engine {

class Camera : public Behaviour {
public:
    // Called for each camera around its rendering.
    using CameraCallback = Delegate<"Engine.Camera.CameraCallback", void(Camera*)>;

    // The first active and enabled camera on an object tagged "MainCamera", or none.
    static std::shared_ptr<Camera> main();

    // Vertical, in degrees.
    float fieldOfView() const { return fieldOfView_; }
    void SetFieldOfView(float degrees) { fieldOfView_ = degrees; }

private:
    float fieldOfView_ = 60.0f;
};

} // namespace Engine
