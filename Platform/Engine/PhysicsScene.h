#pragma once
// A physics simulation scene, as a handle value.

namespace Engine {

struct PhysicsScene { };

} // namespace Engine
