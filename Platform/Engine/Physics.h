#pragma once
// The physics engine's global settings and queries.

#include "Engine/ContactPairs.h"
#include "Engine/Delegate.h"
#include "Engine/PhysicsScene.h"

namespace Engine {

class Physics {
public:
    // Receives the contact reports of a physics step.
    using ContactEventHandler =
        Delegate<"Engine.Physics.ContactEventHandler", void(PhysicsScene, ContactPairHeaderArray)>;
};

} // namespace Engine
