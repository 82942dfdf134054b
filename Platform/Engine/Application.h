#pragma once
// What the player tells the running code about the application: platform, storage paths, frame rate,
// quitting, and the hooks that receive main-thread log messages. Main thread only, like the frame loop.

#include "Engine/Delegate.h"
#include "Engine/LogType.h"
#include "Engine/NetworkReachability.h"
#include "Engine/RuntimePlatform.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Engine {

class Application {
public:
    using LogCallback = std::function<void(const std::string& condition, const std::string& stackTrace, LogType)>;
    // The answer to a request for the device's advertising identifier.
    using AdvertisingIdentifierCallback = Delegate<"Engine.Application.AdvertisingIdentifierCallback",
        void(std::optional<std::string> advertisingId, bool trackingEnabled, std::optional<std::string> errorMsg)>;
    // A log message as the callback type scripts can supply.
    using LogMessageCallback = Delegate<"Engine.Application.LogMessageCallback",
        void(std::optional<std::string> condition, std::optional<std::string> stackTrace, LogType type)>;

    static RuntimePlatform platform();
    static void SetPlatform(RuntimePlatform platform);
    static bool isEditor();

    static const std::string& persistentDataPath();
    static void SetPersistentDataPath(std::string path);
    static const std::string& dataPath();
    static void SetDataPath(std::string path);
    static std::string streamingAssetsPath();

    // -1 asks for the platform's default rate, which the player takes as 30.
    static int32_t targetFrameRate();
    static void SetTargetFrameRate(int32_t framesPerSecond);
    static float realtimeSinceStartup();

    // The stand-in's fixed product name and package identifier.
    static constexpr const char* kProductName = "seashell";
    static constexpr const char* kIdentifier = "com.seashell.client";
    static std::string productName() { return kProductName; }
    static std::string identifier() { return kIdentifier; }
    // Reachable through a local-area network until a test says otherwise.
    static NetworkReachability internetReachability();
    static void SetInternetReachability(NetworkReachability reachability);

    // The player stops after the frame in which this was called.
    static void Quit();

    static int32_t AddLogMessageReceived(LogCallback callback);
    static void RemoveLogMessageReceived(int32_t id);

private:
    friend class Debug;
    friend class Player;

    using LogHook = std::pair<int32_t, std::shared_ptr<const LogCallback>>;
    static std::vector<LogHook> LogHooks();
    static bool HasLogHook(int32_t id);
    static bool quitRequested();
    static void Reset();
};

} // namespace Engine
