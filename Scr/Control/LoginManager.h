#pragma once
// The login-and-update scene's host. When it is created it prepares the canvas, hooks the engine
// log, fixes the asset-bundle mode and writes every storage path and server address of the
// running platform into the settings; its Lua state is built later, once the installed resources
// are ready.

#include "Engine/Enumerator.h"
#include "Engine/LogType.h"
#include "Engine/UI/CanvasScaler.h"
#include "Engine/UI/Text.h"
#include "Engine/WebRequest.h"
#include "Lua/LuaHostBase.h"
#include "Lua/LuaRef.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

class LoginManager : public Lua::LuaHostBase {
public:
    ~LoginManager() override;

    static constexpr const char* kNoPlatform = "未配置平台！";

    // Target of the notice page.
    std::weak_ptr<Engine::UI::Text> mNoticeText;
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

    // Error reports and the notice page. The addresses are the game's web service followed by
    // their paths, set by the settings step (and on first use before one ran); the report budget
    // and the texts seen hold for the whole process.
    static constexpr const char* kNoticeFailed = "公告获取失败";
    static constexpr int32_t kReportBudget = 5;
    static std::string mNoticeUrl;
    static std::string mErrorCollectUrl;
    static int32_t count;
    static std::map<std::string, bool> logs;
    static std::optional<std::string> _machineInfo;

    // Reports one error text with its stack text, each distinct text once, at most kReportBudget
    // texts per process; the request is sent and not awaited. Either text absent (a script's nil)
    // is an error: there is nothing to report.
    static constexpr const char* kNoErrorText =
        "LoginManager.UpdateError: the error text and the stack text must be strings, got nil";
    static void UpdateError(const std::optional<std::string>& info, const std::optional<std::string>& stackTrace);
    // A routine, for the scripts to start, that fetches the notice page into mNoticeText.
    std::shared_ptr<Engine::Enumerator> LoadNotice();
    // The device and build, as every report begins; built once per process.
    static const std::string& MachineInfo();
    static std::string GetAnalyticsAppId();
    // Scene 1 reloads itself after an error at most once per process; later errors stay shown.
    static bool reloadSpent;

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
    // Called before the scene reloads itself after an error: ends the jobs that still run.
    void StopRunningJobs();
    // Where an error that no longer reloads the scene is shown.
    void ShowError(const std::string& text);
    static void FillServiceAddresses();
    void RequestChannelId();

    // The lock file held by this process, -1 while none is.
    static int resTempFS;
    static std::optional<std::string> lockedResPath;

    int32_t logHook_ = 0;
};
