#pragma once
// The scene objects and scripted components of the running world in creation order, and the objects
// that wait for removal at the end of the frame. Main thread only, like the frame loop.

#include <cstdint>
#include <memory>
#include <vector>

namespace Engine {

class GameObject;
class MonoBehaviour;
class Object;

class World {
public:
    static void AddGameObject(std::shared_ptr<GameObject> object);
    static void AddBehaviour(std::weak_ptr<MonoBehaviour> behaviour);

    // Snapshots of the live ones, so callbacks may create and destroy while the caller walks them.
    static std::vector<std::shared_ptr<GameObject>> GameObjects();
    static std::vector<std::shared_ptr<MonoBehaviour>> Behaviours();

    static void QueueDestroy(std::shared_ptr<Object> object);
    // Removes what Destroy queued, and what their OnDestroy queues in turn.
    static void RemoveDestroyed();
    // Removes every live object of the scene with this handle, in creation order.
    static void RemoveScene(int32_t sceneHandle);
    static void RemoveAll();

    // Forgets everything without running a callback; what others still hold reads as none.
    static void Reset();
};

} // namespace Engine
