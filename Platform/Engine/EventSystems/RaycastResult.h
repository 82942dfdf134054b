#pragma once
// One hit of a UI raycast.

#include <memory>

namespace Engine {
class GameObject;
}

namespace Engine::EventSystems {

struct RaycastResult {
    std::weak_ptr<GameObject> gameObject;
};

} // namespace Engine::EventSystems
