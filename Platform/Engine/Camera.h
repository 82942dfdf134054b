#pragma once
// A camera component.

#include "Engine/Behaviour.h"
#include "Engine/Delegate.h"

namespace Engine {

class Camera : public Behaviour {
public:
    // Called for each camera around its rendering.
    using CameraCallback = Delegate<"Engine.Camera.CameraCallback", void(Camera*)>;
};

} // namespace Engine
