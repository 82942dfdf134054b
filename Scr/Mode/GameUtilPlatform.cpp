#include "Scr/Mode/GameUtil.h"

#include "Engine/Application.h"
#include "Engine/Debug.h"
#include "Engine/GameObject.h"
#include "Engine/Screen.h"
#include "Engine/SystemInfo.h"
#include "Engine/System/Diagnostics/Process.h"
#include "Engine/System/IO/DriveInfo.h"
#include "Engine/Texture2D.h"
#include "Scr/Mode/JsonDecoder.h"

#include <cxxabi.h>

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <system_error>
#include <typeinfo>
#include <vector>

std::weak_ptr<GameUtil> GameUtil::_instance;
std::weak_ptr<Engine::UI::GraphicRaycaster> GameUtil::Raycaster;

namespace {

namespace fs = std::filesystem;
using Engine::AndroidJavaClass;
using Engine::AndroidJavaObject;
using Engine::JavaValue;

constexpr const char* kUtilityClass = "com.borel.kestrupel.UTool";
constexpr const char* kNoProcesses = "Process: starting programs is not supported on this platform";
constexpr const char* kFileBrowser = "explorer.exe";
constexpr const char* kCanvasName = "Canvas";
constexpr const char* kNullReference = Engine::kNullDelegate;
constexpr int32_t kMenuX = 100;
constexpr int32_t kMenuY = 100;

bool IsWindowsPlayer()
{
    return Engine::Application::platform() == Engine::RuntimePlatform::WindowsPlayer;
}

std::shared_ptr<AndroidJavaObject> AsObject(const JavaValue& value)
{
    if (const auto* object = std::get_if<std::shared_ptr<AndroidJavaObject>>(&value)) return *object;
    return nullptr;
}

// A bridge answer that must be an object; none for a Java null.
std::shared_ptr<AndroidJavaObject> ObjectAnswer(const JavaValue& value, const char* what)
{
    if (std::holds_alternative<std::monostate>(value)) return nullptr;
    auto object = AsObject(value);
    if (!object) throw Engine::AndroidJavaException(std::string(what) + " is not an object");
    return object;
}

std::shared_ptr<AndroidJavaObject> RequireObject(const JavaValue& value, const char* what)
{
    auto object = ObjectAnswer(value, what);
    if (!object) throw Engine::AndroidJavaException(std::string(what) + " is null");
    return object;
}

std::optional<std::string> TextAnswer(const JavaValue& value)
{
    if (const auto* text = std::get_if<std::string>(&value)) return *text;
    return std::nullopt;
}

// A swallowed refusal (a missing permission) reads as none, as a Java null does.
std::optional<std::string> TryText(
    const std::shared_ptr<AndroidJavaObject>& target, const std::string& method, std::vector<JavaValue> args)
{
    try {
        return TextAnswer(target->Call(method, std::move(args)));
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

int32_t IntAnswer(const JavaValue& value, const char* what)
{
    if (const auto* n = std::get_if<int32_t>(&value)) return *n;
    throw Engine::AndroidJavaException(std::string(what) + " is not an int");
}

std::string DirectoryPart(const std::string& path)
{
    const size_t cut = path.find_last_of("/\\");
    return cut == std::string::npos ? std::string() : path.substr(0, cut);
}

// "type: message" of a failure, with the type's readable name.
std::string FailureText(const std::exception& e)
{
    int status = 0;
    std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(typeid(e).name(), nullptr, nullptr, &status), &std::free);
    return std::string(status == 0 && name ? name.get() : typeid(e).name()) + ": " + e.what();
}

void RequireProcesses()
{
    if (!IsWindowsPlayer()) throw std::system_error(std::make_error_code(std::errc::not_supported), kNoProcesses);
}

} // namespace

void GameUtil::Attached()
{
    MonoBehaviour::Attached();
    _instance = Self<GameUtil>();
}

void GameUtil::CreateDirectory(const std::string& path)
{
    const std::string folder = DirectoryPart(path);
    if (folder.empty() || fs::is_directory(folder)) return;
    fs::create_directories(folder);
}

void GameUtil::DeleteFile(const std::string& path)
{
    if (fs::is_directory(path)) return;
    fs::remove(path);
}

bool GameUtil::CheckFreeSpace(int64_t size)
{
    const fs::path root = fs::current_path();
    uint64_t free = 0;
    try {
        free = System::IO::DriveInfo::TotalFreeSpace(root);
    } catch (const std::exception& e) {
        Engine::Debug::Log(FailureText(e));
        return true;
    }
    return size < 0 || static_cast<uint64_t>(size) < free;
}

std::string GameUtil::GetetDeviceName()
{
    return Engine::SystemInfo::deviceName();
}

std::shared_ptr<AndroidJavaObject> GameUtil::GetCurrentActivity()
{
    AndroidJavaClass player(Engine::kAndroidPlayerClass);
    return ObjectAnswer(player.GetStatic("currentActivity"), "currentActivity");
}

std::optional<std::string> GameUtil::GetetDeviceUID()
{
    auto activity = RequireObject(JavaValue(GetCurrentActivity()), "currentActivity");
    auto phone = RequireObject(activity->Call("getSystemService", {std::string("phone")}), "phone service");
    for (int32_t slot : {0, 1}) {
        if (auto id = TryText(phone, "getImei", {slot})) return id;
    }
    return TryText(phone, "getMeid", {});
}

bool GameUtil::HavePackage(const std::string& packageName)
{
    if (Engine::Application::platform() != Engine::RuntimePlatform::Android) return false;
    auto activity = RequireObject(JavaValue(GetCurrentActivity()), "currentActivity");
    auto manager = RequireObject(activity->Call("getPackageManager"), "package manager");
    auto packages = RequireObject(manager->Call("getInstalledPackages", {int32_t {0}}), "installed packages");
    const int32_t n = IntAnswer(packages->Call("size"), "size");
    for (int32_t i = 0; i < n; i++) {
        auto info = RequireObject(packages->Call("get", {i}), "package");
        if (TextAnswer(info->Get("packageName")) == packageName) return true;
    }
    return false;
}

void GameUtil::installApk(const std::string& path)
{
    auto activity = GetCurrentActivity();
    AndroidJavaClass utility(kUtilityClass);
    utility.CallStatic("installApk", {JavaValue(activity), path});
}

void GameUtil::OpenDir(const std::string& folderPath)
{
    RequireProcesses();
    if (!fs::is_directory(folderPath)) return;
    System::Diagnostics::Process::launcher().Start({kFileBrowser, {folderPath}, {}, false, false}, false);
}

void GameUtil::ExecuteBat(const std::string& fileName, const std::string& arguments, bool noWindow)
{
    RequireProcesses();
    System::Diagnostics::ProcessStartInfo info {
        fileName, System::Diagnostics::SplitCommandLine(arguments), DirectoryPart(fileName), noWindow, noWindow};
    System::Diagnostics::Process::launcher().Start(info, true);
}

int32_t GameUtil::GetCurrentProcessCount()
{
    return System::Diagnostics::Process::launcher().CountProcessesNamedAsCurrent();
}

void GameUtil::Quit()
{
    Engine::Application::Quit();
}

void GameUtil::SetLog(bool value)
{
    Engine::Debug::unityLogger.logEnabled = value;
}

bool GameUtil::IsPointerOverUIObject(Engine::Vector2 pos)
{
    auto raycaster = Raycaster.lock();
    if (!raycaster || !raycaster->IsAlive()) {
        auto canvas = Engine::GameObject::Find(kCanvasName);
        raycaster = canvas ? canvas->GetComponent<Engine::UI::GraphicRaycaster>() : nullptr;
        Raycaster = raycaster;
    }
    // No canvas or no raycaster: nothing of the UI can be under the pointer; look again next time.
    if (!raycaster) return false;
    Engine::EventSystems::PointerEventData eventData;
    eventData.position = pos;
    std::vector<Engine::EventSystems::RaycastResult> results;
    raycaster->Raycast(eventData, results);
    return !results.empty();
}

void GameUtil::CaptureScreen(System::Action_Engine_Texture2D complete)
{
    auto host = _instance.lock();
    if (!host || !host->IsAlive()) return;
    host->StartCoroutine(host->CaptureAtEndOfFrame(std::move(complete)));
}

Engine::Routine GameUtil::CaptureAtEndOfFrame(System::Action_Engine_Texture2D complete)
{
    co_await Engine::WaitForEndOfFrame {};
    const int32_t width = Engine::Screen::width();
    const int32_t height = Engine::Screen::height();
    auto texture = Engine::Texture2D::Create(width, height);
    texture->ReadPixels({0, 0, static_cast<float>(width), static_cast<float>(height)}, 0, 0);
    texture->Apply();
    complete(texture.get());
}

void GameUtil::SpriteAtlasBack(System::Action_Engine_SpriteAtlas action, Engine::SpriteAtlas* spriteAtlas)
{
    action(spriteAtlas);
}

Engine::Array<std::shared_ptr<Engine::Sprite>> GameUtil::SpriteAtlasGetSprites(
    const std::shared_ptr<Engine::SpriteAtlas>& spriteAtlas)
{
    if (!spriteAtlas) throw std::runtime_error(kNullReference);
    auto sprites = Engine::NewArray<std::shared_ptr<Engine::Sprite>>(static_cast<size_t>(spriteAtlas->spriteCount()));
    spriteAtlas->GetSprites(sprites);
    return sprites;
}

void GameUtil::EmitParams(const std::shared_ptr<Engine::ParticleSystem>& particleSystem,
    Engine::ParticleSystem::EmitParams emitParams, float startLifetime, float rotation, float startSize, float x,
    float y, float z, int32_t count)
{
    if (!particleSystem) throw std::runtime_error(kNullReference);
    emitParams.startLifetime = startLifetime;
    emitParams.startSize = startSize;
    emitParams.rotation = rotation;
    emitParams.position = Engine::Vector3 {x, y, z};
    particleSystem->Emit(emitParams, count);
}

System::Collections::Generic::ObjectValue GameUtil::StrToJson(const std::string& str)
{
    return JsonDecoder::Decode(str);
}

void GameUtil::ShowPlatformList(const std::shared_ptr<Sharing::Sdk::Client::ShareClient>& ssk,
    const std::shared_ptr<Sharing::Sdk::Client::ShareContent>& content)
{
    if (!ssk) throw std::runtime_error(kNullReference);
    (void)ssk->ShowPlatformList(std::nullopt, content, kMenuX, kMenuY);
}

void GameUtil::Test(System::Action complete)
{
    complete();
}

std::string GameUtil::GetAssetBundleTag(const std::string& /*path*/)
{
    return "";
}

std::shared_ptr<Engine::Object> GameUtil::GetBuildSettingAsset()
{
    return nullptr;
}

bool GameUtil::Qor_NotificationIsOpen()
{
    return false;
}

bool GameUtil::Qor_RequestTracking()
{
    return false;
}
