#pragma once
// Scenes registered by build index and loaded whole. A load takes effect at the first step of the next
// frame: the old scene's objects are destroyed, then the new scene's builder creates its objects.
// Objects kept with DontDestroyOnLoad live in a scene of their own and survive.

#include "Engine/Scene.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace Engine {

class AsyncOperation;

class SceneManager {
public:
    static constexpr int32_t kDontDestroyOnLoadHandle = -1;

    static void Register(int32_t buildIndex, std::string name, std::function<void()> build);
    static void LoadScene(int32_t buildIndex);
    // None, with an error logged, when no scene has that index. A later load request in the same frame
    // replaces an earlier one; the earlier one's operation completes with it.
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(int32_t buildIndex);
    static Scene GetActiveScene();
    static int32_t sceneCountInBuildSettings();

private:
    friend class GameObject;
    friend class Player;

    static Scene SceneOfHandle(int32_t handle);
    static void LoadPending();
    static void Reset();
};

} // namespace Engine
