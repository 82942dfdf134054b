/*
 * Holds the application's settings in one process-wide object that the static accessors read and
 * write directly, with no locking. Log hooks live there too, as pairs of id and shared callback:
 * they are added and removed by id, and handed out as a copied list. Reset puts everything but the
 * id counter back to its defaults.
 */
#include "Engine/Application.h"

#include "Engine/Time.h"

#include <algorithm>

namespace Engine {

namespace {

// The initialisers here are also the values that Reset returns to.
struct State {
    RuntimePlatform platform = RuntimePlatform::WindowsPlayer;
    std::string persistentDataPath;
    std::string dataPath;
    int32_t targetFrameRate = -1;
    bool quitRequested = false;
    NetworkReachability reachability = NetworkReachability::ReachableViaLocalAreaNetwork;
    std::vector<std::pair<int32_t, std::shared_ptr<const Application::LogCallback>>> logHooks;
    int32_t nextLogHookId = 1;
};

State& state()
{
    // Built on first use, so a call made during another file's static initialisation still finds a
    // constructed object.
    static State s;
    return s;
}

} // namespace

RuntimePlatform Application::platform()
{
    return state().platform;
}

void Application::SetPlatform(RuntimePlatform platform)
{
    state().platform = platform;
}

bool Application::isEditor()
{
    const RuntimePlatform p = state().platform;
    return p == RuntimePlatform::WindowsEditor || p == RuntimePlatform::OSXEditor || p == RuntimePlatform::LinuxEditor;
}

const std::string& Application::persistentDataPath()
{
    return state().persistentDataPath;
}

void Application::SetPersistentDataPath(std::string path)
{
    state().persistentDataPath = std::move(path);
}

const std::string& Application::dataPath()
{
    return state().dataPath;
}

void Application::SetDataPath(std::string path)
{
    state().dataPath = std::move(path);
}

std::string Application::streamingAssetsPath()
{
    // Built anew on each call, so it follows SetDataPath: "/app" gives "/app/StreamingAssets".
    return state().dataPath + "/StreamingAssets";
}

int32_t Application::targetFrameRate()
{
    return state().targetFrameRate;
}

void Application::SetTargetFrameRate(int32_t framesPerSecond)
{
    state().targetFrameRate = framesPerSecond;
}

float Application::realtimeSinceStartup()
{
    return Time::realtimeSinceStartup();
}

NetworkReachability Application::internetReachability()
{
    return state().reachability;
}

void Application::SetInternetReachability(NetworkReachability reachability)
{
    state().reachability = reachability;
}

void Application::Quit()
{
    state().quitRequested = true;
}

int32_t Application::AddLogMessageReceived(LogCallback callback)
{
    const int32_t id = state().nextLogHookId++;
    // The callback is shared so that a copy of the list keeps it alive even after its hook is
    // removed.
    state().logHooks.emplace_back(id, std::make_shared<const LogCallback>(std::move(callback)));
    return id;
}

void Application::RemoveLogMessageReceived(int32_t id)
{
    auto& hooks = state().logHooks;
    // An id that matches no hook removes nothing.
    hooks.erase(
        std::remove_if(hooks.begin(), hooks.end(), [id](const LogHook& h) { return h.first == id; }), hooks.end());
}

std::vector<Application::LogHook> Application::LogHooks()
{
    // Returns a copy, so a callback that adds or removes hooks cannot invalidate the caller's
    // iteration. HasLogHook tells whether a hook in such a copy is still registered.
    return state().logHooks;
}

bool Application::HasLogHook(int32_t id)
{
    const auto& hooks = state().logHooks;
    return std::any_of(hooks.begin(), hooks.end(), [id](const LogHook& h) { return h.first == id; });
}

bool Application::quitRequested()
{
    return state().quitRequested;
}

void Application::Reset()
{
    // Hook ids keep counting, so a stale id from an earlier run never removes a new hook.
    const int32_t nextId = state().nextLogHookId;
    state() = State {};
    state().nextLogHookId = nextId;
}

} // namespace Engine
