/*
 * Holds the registered scenes, the active scene and at most one pending load in a single shared
 * state. A request only records the load; LoadPending later removes the old scene's objects, makes
 * the new scene active, runs its builder and completes the waiting operations, in that order.
 * LoadScene and LoadSceneAsync share the same path and differ only in whether the caller gets the
 * operation.
 */
#include "Engine/SceneManager.h"

#include "Engine/AsyncOperation.h"
#include "Engine/Debug.h"
#include "Engine/Guarded.h"
#include "Engine/World.h"

#include <map>
#include <optional>
#include <utility>
#include <vector>

namespace Engine {

namespace {

constexpr const char* kNotRegistered = "Scene with build index ";
constexpr const char* kNotRegisteredEnd = " couldn't be loaded because it has not been registered.";
constexpr const char* kDontDestroyOnLoadName = "DontDestroyOnLoad";

struct Registration {
    std::string name;
    std::function<void()> build;
};

struct PendingLoad {
    int32_t buildIndex = -1;
    std::vector<std::shared_ptr<AsyncOperation>> operations;
};

struct State {
    std::map<int32_t, Registration> scenes;
    // Objects made before any load belong to this untitled scene.
    Scene active {1, -1, ""};
    // Handle 1 is taken by the untitled scene, so the first load gets 2.
    int32_t nextHandle = 2;
    std::optional<PendingLoad> pending;
};

State& state()
{
    static State s;
    return s;
}

std::shared_ptr<AsyncOperation> Request(int32_t buildIndex)
{
    // An unknown index is refused here, before the pending load is touched, so an earlier valid
    // request stays in force.
    if (!state().scenes.contains(buildIndex)) {
        Debug::LogError(kNotRegistered + std::to_string(buildIndex) + kNotRegisteredEnd);
        return nullptr;
    }
    auto& pending = state().pending;
    if (!pending) pending.emplace();
    // Only the index is replaced, while the operations add up: requests for 3 and then 5 build
    // scene 5 alone and complete both operations.
    pending->buildIndex = buildIndex;
    auto operation = std::make_shared<AsyncOperation>();
    pending->operations.push_back(operation);
    return operation;
}

} // namespace

void SceneManager::Register(int32_t buildIndex, std::string name, std::function<void()> build)
{
    // Registering an index again replaces its name and builder.
    state().scenes[buildIndex] = Registration {std::move(name), std::move(build)};
}

void SceneManager::LoadScene(int32_t buildIndex)
{
    Request(buildIndex);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int32_t buildIndex)
{
    return Request(buildIndex);
}

Scene SceneManager::GetActiveScene()
{
    return state().active;
}

int32_t SceneManager::sceneCountInBuildSettings()
{
    return static_cast<int32_t>(state().scenes.size());
}

Scene SceneManager::SceneOfHandle(int32_t handle)
{
    if (handle == kDontDestroyOnLoadHandle) return Scene {handle, -1, kDontDestroyOnLoadName};
    if (handle == state().active.handle) return state().active;
    // A handle that is neither active nor the kept scene's still gives a Scene carrying that
    // handle, with no name or build index.
    return Scene {handle, -1, ""};
}

void SceneManager::LoadPending()
{
    // Emptied before any scene code runs, so a load requested while the old scene is removed or
    // the new one is built becomes a fresh pending load for the next call.
    auto load = std::exchange(state().pending, std::nullopt);
    if (!load) return;
    World::RemoveScene(state().active.handle);
    // Looked up again: the old scene's OnDestroy may have registered scenes.
    const auto found = state().scenes.find(load->buildIndex);
    // A copy, so a builder that registers its own index again does not replace the function while
    // it is running.
    const Registration registration = found != state().scenes.end() ? found->second : Registration {};
    // Set before the builder runs, so GetActiveScene called from it already gives the new scene.
    state().active = Scene {state().nextHandle++, load->buildIndex, registration.name};
    if (registration.build) Guarded(registration.build);
    for (const auto& operation : load->operations)
        operation->Complete();
}

void SceneManager::Reset()
{
    // Registrations go too, so scenes must be registered again before the next load, and handles
    // restart from 2.
    state() = State {};
}

} // namespace Engine
