#pragma once
// The login-and-update scene's host. When it is created it prepares the canvas, hooks the engine
// log, fixes the asset-bundle mode and writes every storage path and server address of the
// running platform into the settings; its Lua state is built later, once the installed resources
// are ready.

#include "Engine/LogType.h"
#include "Engine/UI/CanvasScaler.h"
#include "Engine/WebRequest.h"
#include "Lua/LuaHostBase.h"
#include "Lua/LuaRef.h"

#include <memory>
#include <optional>
#include <string>

class LoginManager : public Lua::LuaHostBase {
public:
    ~LoginManager() override;

    static constexpr const char* kNoPlatform = "未配置平台！";

    // Asset-bundle mode in the editors, set in the scene.
    bool UseAssetBundle = false;
    std::weak_ptr<Engine::UI::CanvasScaler> mCanvasScaler;
    // The channel-id request; none when not made.
    std::shared_ptr<Engine::WebRequest> channelWWW;
    bool channelInitDone = false;
    // The login state's global Update; none until the state is started.
    Lua::LuaFunction func;

    // The component whose settings step ran last.
    static std::weak_ptr<LoginManager> _instance;

    // The Windows player's resource folder under the folder A beside the application: the first
    // copy of the game uses res/, the others res0/ to res9/, each held by an exclusive lock on one
    // of the files _Temp0 to _Temp9 until the process ends. The first folder chosen holds for the
    // whole process.
    static std::string LockResourceFolder(const std::string& A);

protected:
    // The settings step; it does not build the Lua state.
    void Awake() override;
    std::unique_ptr<Lua::LuaFileLoaderBase> InitLoader() override;
    void StartMain() override { }

private:
    // The engine log's main-thread messages, for the scene's error handling.
    void LogCallback(const std::string& info, const std::string& stackTrace, Engine::LogType type);
    void RequestChannelId();

    // The lock file held by this process, -1 while none is.
    static int resTempFS;
    static std::optional<std::string> lockedResPath;

    int32_t logHook_ = 0;
};
