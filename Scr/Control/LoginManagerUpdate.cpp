// The login scene's start and per-frame work: the persistent object, the version check, the
// first-run unpack of the install archive with its progress, the login Lua state running the
// pre-game script, the channel step and the destroy step.

#include "Scr/Control/LoginManager.h"

#include "Engine/Application.h"
#include "Engine/Debug.h"
#include "Engine/GameObject.h"
#include "Engine/SceneManager.h"
#include "SDK/Motion/ShortcutExtensions.h"
#include "SDK/Sharing/ShareClient.h"
#include "Scr/ChannelSDK/ChannelSDKEventHandle.h"
#include "Scr/Mode/AsyncArgs.h"
#include "Scr/Mode/Const/Config.h"
#include "Scr/Mode/GameUtil.h"
#include "Scr/Mode/HttpHelper.h"
#include "Scr/Mode/ZipUtil.h"

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <stdexcept>

namespace {

namespace fs = std::filesystem;
using Engine::RuntimePlatform;

constexpr const char* kSingleton = "Singleton";
constexpr const char* kResVersionFile = "ResVersion.php";
constexpr const char* kArchive = "data.zip";
constexpr const char* kVersionInvalid = "Version Invalid!!!! Delete  Version.php!!";
// A printf format: the first part takes the number and the doubled percent sign prints a single
// one.
constexpr const char* kProgressText = "正在初始化(%s%%)";
constexpr const char* kCannotRead = "Could not find file ";
constexpr const char* kCannotWrite = "cannot write ";
constexpr float kFillShortest = 0.1f;
// DOFillAmount draws from a range that excludes its upper end, so it moves this bound up by one
// float step to let 1.0 itself come up.
constexpr float kFillLongest = 1.0f;

bool IsDesktopEditor()
{
    const RuntimePlatform p = Engine::Application::platform();
    return p == RuntimePlatform::WindowsEditor || p == RuntimePlatform::OSXEditor || p == RuntimePlatform::LinuxEditor;
}

std::string ReadWhole(const std::string& path)
{
    // Binary mode keeps the bytes as they are, which matters for the exact comparison in
    // VersionMatches. An empty file gives an empty string; one that cannot be opened throws.
    std::ifstream in(path, std::ios::binary);
    if (!in.is_open()) throw std::runtime_error(kCannotRead + path);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

bool VersionMatches(const std::string& text)
{
    // The comparison is exact: for version code 12 the text "12" matches, while "12" followed by a
    // line break or "012" does not.
    return text == std::to_string(Config::VersionCode);
}

// Where the install archive lies on a platform whose package is a plain folder.
std::string InstallArchive()
{
    return Config::StreamingAssetsPath + kArchive;
}

} // namespace

bool LoginManager::FirstRun() const
{
    if (!Config::GetUseAssetBundle()) return false;
    std::error_code error;
    // Update deletes data.zip only after the job is done, so an archive still lying here means an
    // unpack that was cut off, even if Version.php was already written. A failed lookup of
    // Version.php counts as missing and leads to an unpack.
    return !fs::exists(Config::ResPath + kVersionFile, error) || fs::exists(Config::ResPath + kArchive, error);
}

std::string LoginManager::ProgressText(double progress)
{
    char number[32];
    // Traced: 0.4237 gives "42.37", 1 gives "100.00", and 0.005 gives "0.50", which the step below
    // shortens to ".50".
    std::snprintf(number, sizeof number, "%.2f", progress * 100);
    std::string shown = number;
    // The number is written without a digit before the point below 1: .00, .50.
    if (shown.starts_with("0.")) shown.erase(0, 1);
    char text[96];
    std::snprintf(text, sizeof text, kProgressText, shown.c_str());
    return text;
}

void LoginManager::SetStatus(const std::string& text)
{
    if (auto status = mText.lock()) status->SetText(text);
}

void LoginManager::Start()
{
    if (!settingsDone_) return;
    // The object survives scene loads, so when the login scene is loaded again it is found here
    // and its components are not added twice.
    if (!Engine::GameObject::Find(kSingleton)) {
        auto singleton = Engine::GameObject::Create(kSingleton);
        singleton->AddComponent<Sharing::Sdk::Client::ShareClient>()->SubmitPolicyGrantResult(true);
        singleton->AddComponent<HttpHelper>();
        singleton->AddComponent<ChannelSDKEventHandle>();
        singleton->AddComponent<GameUtil>();
        Engine::Object::DontDestroyOnLoad(singleton);
    }
    // Editors without asset bundles read no unpacked resources, so they go straight to the next
    // scene and no login state is built.
    if (IsDesktopEditor() && !Config::GetUseAssetBundle()) {
        Engine::SceneManager::LoadSceneAsync(2);
        return;
    }
    std::error_code error;
    const std::string versionFile = Config::ResPath + kVersionFile;
    // This check must come before FirstRun: a folder of another version is deleted here, and
    // FirstRun then finds no Version.php and chooses the unpack.
    if (fs::exists(versionFile, error)) {
        const std::string text = ReadWhole(versionFile);
        if (!VersionMatches(text)) {
            const std::string saved = Config::ResPath + kResVersionFile;
            const std::string copy = Config::ExResPath + kResVersionFile;
            // ResVersion.php is carried over before its folder is deleted, and only where no copy
            // exists yet, so an earlier copy is kept. The copy itself throws on failure, which
            // leaves the folder undeleted.
            if (fs::exists(saved, error) && fs::is_directory(Config::ExResPath, error) && !fs::exists(copy, error) &&
                Config::UseExRes)
                fs::copy_file(saved, copy);
            if (fs::exists(Config::ResPath, error)) {
                Engine::Debug::Log(kVersionInvalid + text + "|" + std::to_string(Config::VersionCode));
                DeleteResFolder();
            }
        }
    }
    if (FirstRun())
        StartCoroutine(UnpackAssets());
    else
        StartLoginState();
}

Engine::Routine LoginManager::UnpackAssets()
{
    const RuntimePlatform platform = Engine::Application::platform();
    // Leaving here creates no job, so Update has no progress to show and the message stays on the
    // status line.
    if (platform == RuntimePlatform::WindowsPlayer && !GameUtil::CheckFreeSpace(kUnpackFreeSpace)) {
        SetStatus(kLowDiskSpace);
        co_return;
    }
    // Unpacking starts from an empty folder, so files of an older or interrupted unpack cannot mix
    // with the new ones.
    DeleteResFolder();
    fs::create_directories(Config::ResPath);
    const std::string workCopy = Config::ResPath + kArchive;
    // Here the archive can be copied as an ordinary file; on the other platforms it is fetched
    // through a web request, polled once a frame so that the scene keeps running.
    if (platform == RuntimePlatform::IPhonePlayer) {
        fs::copy_file(InstallArchive(), workCopy, fs::copy_options::overwrite_existing);
        StartUnpack();
        co_return;
    }
    auto request = Engine::WebRequest::Get(InstallArchive());
    request->SendWebRequest();
    while (!request->isDone())
        co_await Engine::WaitForNextFrame {};
    if (const std::string error = request->error(); !error.empty()) {
        SetStatus(error);
        Engine::Debug::LogError(InstallArchive() + "\n" + error);
        co_return;
    }
    {
        const Engine::ByteArray bytes = request->downloadHandler()->data();
        std::ofstream out(workCopy, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes->data()), std::streamsize(bytes->size()));
        // Closing flushes the last bytes, so the stream is tested only afterwards; a full disk may
        // show up only at this point.
        out.close();
        if (!out) throw std::runtime_error(kCannotWrite + workCopy);
    }
    StartUnpack();
}

void LoginManager::StartUnpack()
{
    // Update polls this record each frame for progress, failure and completion; a null record
    // means that no job is being followed.
    mAssetsAsyncArgs = ZipUtil::UnpackFileAsync(Config::ResPath, Config::ResPath + kArchive, std::nullopt);
    DOFillAmount();
}

void LoginManager::DOFillAmount()
{
    static std::mt19937 random {std::random_device {}()};
    // Both ends are durations the bar may take.
    std::uniform_real_distribution<float> pick(kFillShortest, std::nextafter(kFillLongest, 2.0f));
    auto bar = mProgress.lock();
    if (!bar) return;
    // The tween runs from the current fill to 1, so each round has to begin at 0.
    bar->fillAmount = 0;
    fillTween_ = Motion::Tweening::DOFillAmount(bar, 1, pick(random));
    // The callback holds the manager weakly, so the repeating animation does not keep a destroyed
    // scene's component alive.
    std::weak_ptr<LoginManager> self = Self<LoginManager>();
    fillTween_->SetEase(Motion::Tweening::Ease::Linear).OnComplete([self] {
        if (auto login = self.lock(); login && login->IsAlive()) login->DOFillAmount();
    });
}

void LoginManager::Update()
{
    if (mAssetsAsyncArgs) {
        SetStatus(ProgressText(mAssetsAsyncArgs->GetProgress()));
        if (auto error = mAssetsAsyncArgs->GetError()) {
            if (fillTween_) fillTween_->Kill();
            // Dropped before the throw, so the failure is raised once and not again on every later
            // frame.
            mAssetsAsyncArgs.reset();
            throw std::runtime_error(kUnpackFailed + *error);
        }
        if (mAssetsAsyncArgs->GetIsDone()) {
            if (fillTween_) fillTween_->Kill();
            if (auto bar = mProgress.lock()) bar->fillAmount = 1;
            // Removing the archive marks the unpack as finished for FirstRun; were it left behind,
            // the next start would unpack again.
            GameUtil::DeleteFile(Config::ResPath + kArchive);
            mAssetsAsyncArgs.reset();
            // Read after the job is released, so a missing Version.php throws once. On a mismatch
            // no login state is started and the message stays.
            if (!VersionMatches(ReadWhole(Config::ResPath + kVersionFile))) {
                SetStatus(kZipVersionWrong);
                return;
            }
            StartLoginState();
        }
    }
    if (func) func.Call();
    ChannelStep();
}

void LoginManager::ChannelStep()
{
    // With a request, the channel is settled when it finishes; with none, as soon as the login
    // state exists. The channel is first set to empty, so a failed request leaves it empty.
    const bool requestDone = channelWWW && channelWWW->isDone();
    if (requestDone || (!channelWWW && luaState_)) {
        if (!channelInitDone) {
            channelInitDone = true;
            Config::channel = "";
            // A failed request's body is no channel id.
            if (channelWWW && channelWWW->error().empty())
                Config::channel = GameUtil::BytesToString(channelWWW->downloadHandler()->data());
        }
    }
    if (requestDone && !channelWWW->error().empty()) {
        UpdateError(kChannelIdFailed + channelWWW->error(), "");
        // Releasing the request keeps the failure from being reported every frame. The next frame
        // then looks as if no request was made, but channelInitDone is already set.
        channelWWW.reset();
    }
}

void LoginManager::StartLoginState()
{
    // Must come first: it provides the state used on the next line. The script's global Update is
    // looked up last because running the script is what defines it.
    Init();
    luaState_->DoString(std::string("require '") + kPreGameScript + "'", "=LoginManager");
    if (Lua::LuaFunction update = luaState_->GetFunction("Update")) func = update;
}

void LoginManager::CancelUnpack()
{
    if (!mAssetsAsyncArgs) return;
    mAssetsAsyncArgs->Cancel();
    mAssetsAsyncArgs.reset();
    if (fillTween_) fillTween_->Kill();
}

bool LoginManager::HasResFolder()
{
    // An empty path is not absolute, "/" has nothing below its root, and "/a/.." shrinks to the
    // root once normalized; all three are refused.
    const fs::path folder = Config::ResPath;
    return folder.is_absolute() && !folder.relative_path().empty() &&
        !folder.lexically_normal().relative_path().empty();
}

void LoginManager::DeleteResFolder()
{
    if (!HasResFolder()) throw std::runtime_error(kUnsafeResPath + Config::ResPath);
    const fs::path folder = Config::ResPath;
    // The job has to stop before the removal, or it could write files into a folder that is being
    // deleted.
    if (auto login = _instance.lock()) login->CancelUnpack();
    std::error_code error;
    if (fs::exists(folder, error)) fs::remove_all(folder);
}

void LoginManager::Destroy()
{
    // From inside the login state the whole step waits until the script's call has returned.
    if (luaState_ && luaState_->IsRunning()) {
        std::weak_ptr<LoginManager> self = Self<LoginManager>();
        // Destroy is called again once the state is idle; that second pass gets beyond this branch
        // and does the work below.
        luaState_->Core()->whenIdle = [self] {
            if (auto login = self.lock()) login->Destroy();
        };
        return;
    }
    CancelUnpack();
    if (logHook_) {
        // Unhooked before the state closes, so errors logged during the teardown do not reach
        // LogCallback, which would look up a handler in that state.
        Engine::Application::RemoveLogMessageReceived(logHook_);
        logHook_ = 0;
    }
    if (func) {
        // The function belongs to the login state and is released while that state still exists.
        func.Dispose();
        func = {};
    }
    if (IsDesktopEditor() && !Config::GetUseAssetBundle()) return;
    LuaHostBase::Destroy();
}
