/*
 * Prepares the global configuration that resource loading depends on. Awake picks one row of a
 * platform table, expands its templates into the Config paths, then lets files in the data folder
 * override the server choice before it builds the download addresses. Where a row leaves the
 * resource folder open, LockResourceFolder gives each running copy of the program its own folder
 * through file locks. The order inside Awake matters, as later steps read the Config values that
 * earlier ones wrote.
 */
#include "Scr/Control/LoginManager.h"

#include "BuildSetting.h"
#include "Engine/Application.h"
#include "Engine/Debug.h"
#include "Engine/Screen.h"
#include "Engine/SleepTimeout.h"
#include "Misc/LuaResLoader.h"
#include "Scr/ChannelSDK/ChannelSDK.h"
#include "Scr/Mode/Const/Config.h"
#include "Source/LuaConst.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <stdexcept>
#include <system_error>

namespace {

using Engine::RuntimePlatform;

constexpr const char* kLockHeld = "resTempFS != null! ";
constexpr const char* kLockFailed = "Open resTempFS Fail! ";
constexpr const char* kAllLocksHeld = "every instance lock is held; sharing the resource folder ";
constexpr const char* kUnreadable = "cannot read the data file, setting left as it was: ";
// Just below 16:9, so 1920x1080 (1.778) matches the height while 1280x800 (1.6) matches the width.
constexpr double kMatchHeightAbove = 1.775;
constexpr int kInstanceLocks = 10;
constexpr int32_t kChannelIdType = 134;

// The folders the paths are made from: P the persistent data folder, D the application data path,
// A the folder that holds D, C the current working folder.
struct Roots {
    std::string P, D, A, C;
};

// One row of the storage-path table. In the templates "{P}", "{D}", "{A}" and "{C}" stand for the
// roots; a null ResPath is the instance lock's choice.
struct PathRow {
    std::initializer_list<RuntimePlatform> platforms;
    int assetBundles; // 1 on, 0 off, -1 either
    const char* resPath;
    const char* exResPath;
    const char* dataPath;
    const char* streamingAssetsPath;
    // This path and the next replace the normal ones when Config::UseExRes is false.
    const char* exResOffExResPath;
    const char* exResOffStreamingExAssetsPath;
    bool debuggerOff;
    bool betaWhenPlainScripts; // LocalNet becomes true when LuaEncrypt is false
    const char* urlFolder;
    bool resUrlOnly;
};

// Copying an initializer_list does not copy its elements, so the rows that use this one need it to
// live as long as they do.
constexpr auto kEditors = {RuntimePlatform::WindowsEditor, RuntimePlatform::OSXEditor};

// RowFor takes the first row that fits. The editors have two rows, told apart by the asset bundle
// flag; the values are positional and must follow the field order of PathRow.
const PathRow kPathRows[] = {
    {{RuntimePlatform::Android}, -1, "{P}/res/", "{P}/exres/", "{P}/data/", "jar:file://{D}!/assets/", "{P}/res/exres/",
        "jar:file://{D}!/assets/exres/", true, false, "Android_v2/", false},
    {{RuntimePlatform::IPhonePlayer}, -1, "{P}/res/", "{P}/exres/", "{P}/data/", "{D}/Raw/", "{P}/res/exres/",
        "{D}/Raw/exres/", true, false, "IOS_v2/", false},
    {{RuntimePlatform::WindowsPlayer}, -1, nullptr, "{A}/exres/", "{A}/data/", "{D}/StreamingAssets/", "{A}/res/exres/",
        "{D}/StreamingAssets/exres/", true, true, "Window_v2/", false},
    {kEditors, 1, "{C}/GameInfo/res/", "{C}/GameInfo/exres/", "{C}/GameInfo/data/", "{D}/StreamingAssets/",
        "{C}/GameInfo/res/exres/", "{D}/StreamingAssets/exres/", false, true, "Window_v2/", true},
    {kEditors, 0, "Assets/Res/", "Assets/Res/ExRes/", "{C}/GameInfo/data/", "{D}/StreamingAssets/", "Assets/Res/ExRes/",
        "{D}/StreamingAssets/exres/", false, true, "Window_v2/", true},
};

// A server address: a base from the settings, then the beta or release path.
struct UrlRow {
    std::string* field;
    std::string BuildSetting::Settings::*base;
    const char* betaPath;
    const char* releasePath;
};

const UrlRow kUrlRows[] = {
    {&Config::ResUrl, &BuildSetting::Settings::resServerUrl, "/ab/Kvr2018.4.23-Beta/", "/ab/Kvr2018.4.23/"},
    {&Config::ExResUrl, &BuildSetting::Settings::cdnServerUrl, "/KVRExRes/Beta2018.4.23/",
        "/KVRExRes/Release2018.4.23/"},
    {&Config::VersionZipUrl, &BuildSetting::Settings::cdnServerUrl, "/ResVersion/Kvr2018.4.23-Beta/",
        "/ResVersion/Kvr2018.4.23/"},
};

std::string Slashed(std::string path)
{
    std::replace(path.begin(), path.end(), '\\', '/');
    return path;
}

// With P as "/data/app", "{P}/res/" gives "/data/app/res/". A letter other than P, D or A counts
// as C, and inserted text is not scanned again, so braces in a folder name survive.
std::string Expand(const char* pattern, const Roots& roots)
{
    std::string out;
    for (const char* p = pattern; *p; p++) {
        if (p[0] == '{' && p[1] && p[2] == '}') {
            char root = p[1];
            out += root == 'P' ? roots.P : root == 'D' ? roots.D : root == 'A' ? roots.A : roots.C;
            // Together with the loop's own step this passes all three characters of the token.
            p += 2;
        } else {
            out += *p;
        }
    }
    return out;
}

const PathRow* RowFor(RuntimePlatform platform, bool assetBundles)
{
    for (const auto& row : kPathRows) {
        bool platformMatches = std::find(row.platforms.begin(), row.platforms.end(), platform) != row.platforms.end();
        if (platformMatches && (row.assetBundles < 0 || row.assetBundles == int(assetBundles))) return &row;
    }
    return nullptr;
}

// The whole text of a data-folder file; none when it is missing, and, with a warning, when it
// cannot be read.
std::optional<std::string> ReadDataFile(const std::string& path)
{
    std::error_code error;
    if (!std::filesystem::exists(path, error)) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    // On POSIX systems a directory can be opened as a stream, so being open does not prove that
    // there is a file to read.
    if (!in.is_open() || !std::filesystem::is_regular_file(path, error)) {
        Engine::Debug::LogWarning(kUnreadable + path);
        return std::nullopt;
    }
    return std::string(std::istreambuf_iterator<char>(in), {});
}

} // namespace

std::weak_ptr<LoginManager> LoginManager::_instance;
// Open descriptor that holds the instance lock, -1 for none. Closing it would release the lock and
// let another process take the same folder.
int LoginManager::resTempFS = -1;
// The choice is made once per process. A second attempt would open the lock file anew, and flock
// would refuse it because of the process's own first lock, moving the resources to another folder.
std::optional<std::string> LoginManager::lockedResPath;

LoginManager::~LoginManager()
{
    // The hook captures this, so it must not outlive the object.
    if (logHook_) Engine::Application::RemoveLogMessageReceived(logHook_);
}

std::unique_ptr<Lua::LuaFileLoaderBase> LoginManager::InitLoader()
{
    return std::make_unique<LuaResLoader>();
}

void LoginManager::Awake()
{
    if (auto scaler = mCanvasScaler.lock()) {
        // Divided as doubles: in whole numbers 1920 / 1080 would be 1.
        double aspect = double(Engine::Screen::width()) / double(Engine::Screen::height());
        scaler->matchWidthOrHeight = aspect > kMatchHeightAbove ? 1.0f : 0.0f;
    }
    _instance = Self<LoginManager>();
    FillServiceAddresses();
    if (!logHook_)
        logHook_ = Engine::Application::AddLogMessageReceived(
            [this](const std::string& info, const std::string& stackTrace, Engine::LogType type) {
                LogCallback(info, stackTrace, type);
            });
    Engine::Screen::SetSleepTimeout(Engine::SleepTimeout::NeverSleep);
    const RuntimePlatform platform = Engine::Application::platform();
    // The UseAssetBundle field counts in the editor alone; a player build always uses bundles.
    Config::SetUseAssetBundle(Engine::Application::isEditor() ? UseAssetBundle : true);

    const PathRow* row = RowFor(platform, Config::GetUseAssetBundle());
    if (!row) throw std::runtime_error(kNoPlatform);
    Roots roots;
    roots.P = Engine::Application::persistentDataPath();
    roots.D = Engine::Application::dataPath();
    // Yields the parent folder: "/game/App_Data" becomes "/game/App_Data.tmp", whose parent is
    // "/game".
    roots.A = Slashed(std::filesystem::path(roots.D + ".tmp").parent_path().string());
    roots.C = Slashed(std::filesystem::current_path().string());
    Config::ResPath = row->resPath ? Expand(row->resPath, roots) : LockResourceFolder(roots.A);
    Config::ExResPath = Expand(row->exResPath, roots);
    Config::DataPath = Expand(row->dataPath, roots);
    Config::StreamingAssetsPath = Expand(row->streamingAssetsPath, roots);
    if (!Config::UseExRes) {
        Config::ExResPath = Expand(row->exResOffExResPath, roots);
        Config::StreamingExAssetsPath = Expand(row->exResOffStreamingExAssetsPath, roots);
    }
    if (row->debuggerOff) LuaConst::openLuaDebugger = false;
    if (row->betaWhenPlainScripts && !Config::LuaEncrypt) Config::LocalNet = true;

    RequestChannelId();
    // Read after the row's default, so the file wins: exactly "1" selects beta, and any other
    // content, even "1" with a line break, selects release. Without the file the earlier value
    // stays.
    if (auto beta = ReadDataFile(Config::DataPath + "beta")) Config::LocalNet = *beta == "1";
    if (auto lan = ReadDataFile(Config::DataPath + "Lan")) Config::Lan = *lan;
    // Must follow the beta file, which decides between the two paths. On Android with beta on,
    // ResUrl is the base, "/ab/Kvr2018.4.23-Beta/" and "Android_v2/" joined.
    for (const auto& url : kUrlRows) {
        if (row->resUrlOnly && url.field != &Config::ResUrl) continue;
        *url.field =
            BuildSetting::settings.*url.base + (Config::LocalNet ? url.betaPath : url.releasePath) + row->urlFolder;
    }
    LuaConst::luaResDir = Config::ResPath + "lua";
    settingsDone_ = true;
}

void LoginManager::RequestChannelId()
{
    if (ChannelSDK::getInstance()->channelType() != kChannelIdType) return;
    // Needs StreamingAssetsPath to be set. On Android that is a jar address inside the package,
    // which plain file calls cannot open, hence a web request; it is started here and not waited
    // for.
    channelWWW =
        Engine::WebRequest::Get(Config::StreamingAssetsPath + BuildSetting::settings.channelFolder + "/channel_id.txt");
    channelWWW->SendWebRequest();
}

// Tries _Temp0 to _Temp9 in turn. The first copy locks _Temp0 and gets "/res/"; a second finds it
// held, locks _Temp1 and gets "/res0/". With all ten held the result is "/res9/", used without a
// lock.
std::string LoginManager::LockResourceFolder(const std::string& A)
{
    if (lockedResPath) {
        if (resTempFS >= 0) Engine::Debug::Log(kLockHeld);
        return *lockedResPath;
    }
    std::string resPath = A + "/res/";
    for (int i = 0; i < kInstanceLocks; i++) {
        const std::string file = A + "/_Temp" + std::to_string(i);
        // O_CLOEXEC keeps the descriptor out of programs started by exec, which would otherwise
        // hold the lock after this process ends.
        int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
        if (fd >= 0 && ::flock(fd, LOCK_EX | LOCK_NB) == 0) {
            resTempFS = fd;
            break;
        }
        // Saved first, because close may overwrite errno.
        const int error = errno;
        if (fd >= 0) ::close(fd);
        Engine::Debug::Log(kLockFailed + file + ": " + std::generic_category().message(error));
        resPath = A + "/res" + std::to_string(i) + "/";
    }
    if (resTempFS < 0) Engine::Debug::LogWarning(kAllLocksHeld + resPath);
    lockedResPath = resPath;
    return resPath;
}
