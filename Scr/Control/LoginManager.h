#pragma once
// The login-and-update scene's host. When it is created it prepares the canvas, hooks the engine
// log, fixes the asset-bundle mode and writes every storage path and server address of the
// running platform into the settings; its Lua state is built later, once the installed resources
// are ready.

#include "Engine/Enumerator.h"
#include "Engine/LogType.h"
#include "Engine/Routine.h"
#include "Engine/UI/CanvasScaler.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Engine/WebRequest.h"
#include "Lua/LuaHostBase.h"
#include "Lua/LuaRef.h"
#include "SDK/Motion/Tween.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

class AsyncArgs;

class LoginManager : public Lua::LuaHostBase {
public:
    ~LoginManager() override;

    static constexpr const char* kNoPlatform = "未配置平台！";
    // In the resource folder: its whole text is the build's version code when the resources
    // belong to this build.
    static constexpr const char* kVersionFile = "Version.php";
    static constexpr const char* kLowDiskSpace = "硬盘空间即将不足,请及时清理!";
    static constexpr const char* kZipVersionWrong = "ZIP里的Version错误,需要重新打包zip！！！！";
    static constexpr const char* kUnpackFailed = "UnpackFile ";
    static constexpr const char* kChannelIdFailed = "read channel_id.txt errer! ";
    static constexpr const char* kUnsafeResPath = "refusing to delete the resource folder: ";
    static constexpr const char* kPreGameScript = "LuaScript.BeforeGame.PreGamePanel";
    // Free space the Windows player needs before it unpacks.
    static constexpr int64_t kUnpackFreeSpace = 52428800;

    // The status line: unpack progress and start-up messages.
    std::weak_ptr<Engine::UI::Text> mText;
    // The progress bar, driven through its fill amount.
    std::weak_ptr<Engine::UI::Image> mProgress;
    // The running first-run unpack job's record; none otherwise.
    std::shared_ptr<AsyncArgs> mAssetsAsyncArgs;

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

    // Whether this start unpacks the install archive: asset bundles in use, and the resource
    // folder without Version.php or still holding data.zip.
    bool FirstRun() const;
    // Restarts the progress bar's fill animation at a random speed; it repeats until stopped.
    void DOFillAmount();
    // Unhooks the log, releases Update and closes the login state; called from inside the state,
    // it runs once that call has returned.
    void Destroy() override;
    // Stops a running unpack job and returns once it has closed its files.
    void CancelUnpack();
    // The status line's unpack text for a job's progress (0 to 1).
    static std::string ProgressText(double progress);
    // Whether the settings step has set a resource folder that the scene may change: not empty,
    // absolute and not the root.
    static bool HasResFolder();
    // Deletes the resource folder, after a running unpack job has stopped; refuses one that
    // HasResFolder does not accept.
    static void DeleteResFolder();
    // The progress bar's running fill animation; none before the first.
    const std::shared_ptr<Motion::Tweening::Tween>& fillTween() const { return fillTween_; }

protected:
    // The settings step; it does not build the Lua state.
    void Awake() override;
    std::unique_ptr<Lua::LuaFileLoaderBase> InitLoader() override;
    void StartMain() override { }
    void Start() override;
    void Update() override;

private:
    // The engine log's main-thread messages, for the scene's error handling.
    void LogCallback(const std::string& info, const std::string& stackTrace, Engine::LogType type);
    // Called before the scene reloads itself after an error: ends the jobs that still run.
    void StopRunningJobs();
    // Where an error that no longer reloads the scene is shown.
    void ShowError(const std::string& text);
    static void FillServiceAddresses();
    void RequestChannelId();
    Engine::Routine UnpackAssets();
    void StartUnpack();
    void StartLoginState();
    void ChannelStep();
    void SetStatus(const std::string& text);

    // The lock file held by this process, -1 while none is.
    static int resTempFS;
    static std::optional<std::string> lockedResPath;

    int32_t logHook_ = 0;
    std::shared_ptr<Motion::Tweening::Tween> fillTween_;
    // A platform without paths goes no further than the settings step.
    bool settingsDone_ = false;
};
