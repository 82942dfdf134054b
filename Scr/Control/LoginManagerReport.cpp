// LoginManager's error handling in the login scene: the log step, the error reports with their
// machine description, and the notice page.

#include "Scr/Control/LoginManager.h"

#include "BuildSetting.h"
#include "Engine/Application.h"
#include "Engine/Debug.h"
#include "Engine/SceneManager.h"
#include "Engine/SystemInfo.h"
#include "Engine/WebRequest.h"
#include "Scr/Mode/Const/Config.h"
#include "Scr/Mode/GameUtil.h"

#include <cxxabi.h>

#include <cstdlib>
#include <exception>
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <system_error>
#include <typeinfo>

namespace {

constexpr const char* kNoticePath = "/game/Notice/HelloNotice.php";
constexpr const char* kErrorCollectPath = "/game/errorCollect2.php";
constexpr const char* kDeletingVersion = "Error!!!! Delete  Version.php!!";
constexpr const char* kDeletedPrefix = "Delete Version.php | ";
constexpr const char* kAppearErrorPrefix = "appearErrorFunc.Call() | ";
constexpr const char* kReloadPrefix = "LoadSceneAsync(1) | ";
constexpr const char* kReloading = "Uninitialization completed!! LoadSceneAsync(1)";
constexpr const char* kReloadSpent = "the login scene was reloaded once already; the error stays: ";
constexpr const char* kAppearErrorFailed = "AppearError failed: ";
constexpr const char* kRefusedBase = "the web service address is neither https nor loopback: ";
constexpr const char* kMachineInfoError = "-------------------------\nMachineInfo Error:";
constexpr const char* kMachineInfoErrorEnd = "\n--------------\n";
constexpr int32_t kLoginScene = 1;

// One line of the machine description: the label, the value, and what follows the value.
struct MachineLine {
    const char* label;
    // A plain function pointer, so the table's lambdas must capture nothing; each value is read
    // when the description is built, not when the table is.
    std::string (*value)();
    const char* after;
};

// MachineInfo walks these in order, so the order here is the order of the text; a version code of
// 7 opens it with "Version:7" and a line break before "ResVersion:".
const MachineLine kMachineLines[] = {
    {"Version:", [] { return std::to_string(Config::VersionCode); }, ""},
    {"\nResVersion:", [] { return std::to_string(Config::ResVersionCode); }, ""},
    {"\nPlatform:", [] { return Config::platform; }, ""},
    {"\ndeviceName:", &GameUtil::GetetDeviceName, ""},
    {"\nAppPlatform:", [] { return std::string(Engine::RuntimePlatformName(Engine::Application::platform())); }, ""},
    {"\nAppName:", &Engine::Application::productName, ""},
    {"\nIdentifier:", &Engine::Application::identifier, ""},
    {"\ndeviceUniqueIdentifier:", &Engine::SystemInfo::deviceUniqueIdentifier, "\n"},
    {"\nadIdentifier:", [] { return GameUtil::GetetDeviceUID().value_or(""); }, "\n"},
    {"\nnet:", [] { return std::string(Engine::NetworkReachabilityName(Engine::Application::internetReachability())); },
        "\n"},
};

// The kind of the exception being handled, as its type's name.
std::string ExceptionKind(const std::exception& error)
{
    int status = 0;
    // The returned name is allocated with malloc and belongs to the caller, hence free rather than
    // delete. On failure the pointer is null, which free accepts, and the raw type name is used
    // instead.
    char* name = abi::__cxa_demangle(typeid(error).name(), nullptr, nullptr, &status);
    std::string kind = status == 0 && name ? name : typeid(error).name();
    std::free(name);
    return kind;
}

// An address on the game's web service; none when the base is one that must not be used.
std::string ServiceAddress(const char* path)
{
    const std::string& base = BuildSetting::settings.webServiceUrl;
    // A refused base gives an empty address. UpdateError then sends nothing and FetchNotice shows
    // its failure text. The message is a warning because LogCallback reacts to errors and
    // exceptions, so it does not set off a report of its own.
    if (!BuildSetting::IsAllowedWebBase(base)) {
        Engine::Debug::LogWarning(kRefusedBase + base);
        return "";
    }
    return base + path;
}

} // namespace

std::string LoginManager::mNoticeUrl;
std::string LoginManager::mErrorCollectUrl;
int32_t LoginManager::count = 0;
std::map<std::string, bool> LoginManager::logs;
std::optional<std::string> LoginManager::_machineInfo;
bool LoginManager::reloadSpent = false;

void LoginManager::FillServiceAddresses()
{
    mNoticeUrl = ServiceAddress(kNoticePath);
    mErrorCollectUrl = ServiceAddress(kErrorCollectPath);
}

std::string LoginManager::GetAnalyticsAppId()
{
    return BuildSetting::settings.analyticsAppId;
}

const std::string& LoginManager::MachineInfo()
{
    // Whatever the first call built is kept, including a description cut short by an exception.
    if (_machineInfo) return *_machineInfo;
    std::string built;
    try {
        // The text grows by one whole line at a time. If a value throws, the lines before it stay,
        // its own label is not added, and the exception's kind and message close the description.
        for (const auto& line : kMachineLines)
            built = built + line.label + line.value() + line.after;
    } catch (const std::exception& error) {
        built = built + kMachineInfoError + ExceptionKind(error) + ": " + error.what() + kMachineInfoErrorEnd;
    }
    _machineInfo = std::move(built);
    return *_machineInfo;
}

void LoginManager::UpdateError(const std::optional<std::string>& infoText, const std::optional<std::string>& stackText)
{
    if (!infoText || !stackText) throw std::invalid_argument(kNoErrorText);
    // The info text alone is the key for repeats: the same error with another stack text is not
    // sent again.
    const std::string& info = *infoText;
    const std::string& stackTrace = *stackText;
    // Once the budget is spent nothing more is sent, so nothing more needs remembering.
    if (count >= kReportBudget || logs.contains(info)) return;
    // The text is remembered and counted before the address is checked, so a report dropped for
    // want of an address still uses one of the five places.
    logs[info] = true;
    count++;
    if (mErrorCollectUrl.empty()) FillServiceAddresses();
    if (mErrorCollectUrl.empty()) return;
    auto request = Engine::WebRequest::Post(mErrorCollectUrl,
        {{"errorInfo", MachineInfo() + info + "\n" + stackTrace}, {"hashStr", BuildSetting::settings.hashStr}});
    request->timeout = BuildSetting::settings.webRequestTimeout;
    request->SendWebRequest();
}

// An error in asset-bundle mode is taken as a sign of bad resources. Removing Version.php makes
// FirstRun true at the next start, so the reloaded scene unpacks the archive again. With the file
// gone, later errors skip this recovery and are only reported.
void LoginManager::LogCallback(const std::string& info, const std::string& stackTrace, Engine::LogType type)
{
    if (!Config::GetUseAssetBundle() || (type != Engine::LogType::Error && type != Engine::LogType::Exception)) return;
    std::string prefix;
    const std::string version = Config::ResPath + kVersionFile;
    // Before the settings step has set the resource folder there is none: a file of that name in
    // the working folder is not the scene's to delete.
    std::error_code error;
    if (HasResFolder() && std::filesystem::is_regular_file(version, error)) {
        Engine::Debug::Log(kDeletingVersion);
        std::filesystem::remove(version, error);
        prefix = kDeletedPrefix;
        // An empty function tests false, so a scene without a login state, or a state without this
        // handler, takes the reload branch.
        Lua::LuaFunction appearError;
        if (luaState_) appearError = luaState_->GetFunction("AppearError", false);
        if (appearError) {
            // The prefix records the steps taken and becomes part of the reported text. Error "x"
            // may first be sent as "Delete Version.php | LoadSceneAsync(1) | x"; a later plain "x"
            // is a different text and uses a second place in the budget.
            prefix += kAppearErrorPrefix;
            // A failing handler must not stop the report: its error is logged and the step goes on.
            try {
                appearError.Call();
            } catch (const std::exception& e) {
                Engine::Debug::LogError(kAppearErrorFailed + std::string(e.what()));
            }
        } else if (!reloadSpent) {
            // Static, so it outlives this component and still holds when the reloaded scene meets
            // another error.
            reloadSpent = true;
            prefix += kReloadPrefix;
            Engine::Debug::Log(kReloading);
            // The unpack job writes into the resource folder, so it has to end before the new
            // scene starts working there.
            StopRunningJobs();
            Engine::SceneManager::LoadSceneAsync(kLoginScene);
        } else {
            Engine::Debug::LogWarning(kReloadSpent + info);
            ShowError(info);
        }
    }
    UpdateError(prefix + info, stackTrace);
}

// Holds only a weak handle on the manager: the routine may outlive it.
static Engine::Routine FetchNotice(std::weak_ptr<LoginManager> manager, std::string url)
{
    // Stays null for an empty address, which counts as a failure below.
    std::shared_ptr<Engine::WebRequest> request;
    if (!url.empty()) {
        request = Engine::WebRequest::Get(std::move(url));
        request->timeout = BuildSetting::settings.webRequestTimeout;
        co_await request->SendWebRequest();
    }
    // The manager is locked only after the wait, so a slow request does not keep it alive; if it
    // has gone by then, the page is dropped.
    auto login = manager.lock();
    if (!login) co_return;
    if (auto text = login->mNoticeText.lock()) {
        // The null test comes first: without a request there is no error text to read.
        const bool failed = !request || !request->error().empty();
        text->SetText(
            failed ? LoginManager::kNoticeFailed : GameUtil::BytesToString(request->downloadHandler()->data()));
    }
}

std::shared_ptr<Engine::Enumerator> LoginManager::LoadNotice()
{
    if (mNoticeUrl.empty()) FillServiceAddresses();
    // The address and the weak handle are passed by value because the routine runs on after this
    // call has returned.
    return Engine::Enumerator::Of(FetchNotice(Self<LoginManager>(), mNoticeUrl));
}

void LoginManager::StopRunningJobs()
{
    CancelUnpack();
}

void LoginManager::ShowError(const std::string& text)
{
    SetStatus(text);
}
