#pragma once
// One hit of a UI raycast.

namespace Engine::EventSystems {

struct RaycastResult { };

} // namespace Engine::EventSystems
