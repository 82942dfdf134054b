/*
 * Awake fits the canvas and sets the frame rate; Start then either shows the panel and waits for a
 * button, or starts the channel SDK and loads the login scene at once. IntoGame takes the same
 * exit after writing the marker that a later Start looks for. Both exits set leaving_ before
 * starting the SDK, so a press during the asynchronous load neither rewrites the marker nor loads
 * the scene twice.
 */
#include "Scr/Control/PrivacyManager.h"

#include "Engine/Application.h"
#include "Engine/SceneManager.h"
#include "Engine/Screen.h"
#include "Engine/Transform.h"
#include "Scr/ChannelSDK/ChannelSDK.h"
#include "Scr/Mode/Const/Config.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <system_error>

namespace {

constexpr double kMatchHeightAbove = 1.775;
constexpr const char* kConsentLanguage = "Zh_cn";
constexpr const char* kMarkerText = "1";
constexpr const char* kMarkerUnwritable = "cannot write the consent marker ";
constexpr int32_t kLoginScene = 1;

void SetPanelScale(const std::weak_ptr<Engine::GameObject>& panel, float scale)
{
    if (auto object = panel.lock()) object->transform()->SetLocalScale(Engine::Vector3(scale));
}

} // namespace

std::string PrivacyManager::MarkerPath()
{
    return Engine::Application::persistentDataPath() + "/" + kMarkerName;
}

void PrivacyManager::MatchSize()
{
    auto scaler = mCanvasScaler.lock();
    if (!scaler) return;
    // Converting to double keeps the fraction: 1920 x 1080 gives about 1.778 and matches height,
    // 1280 x 800 gives 1.6 and matches width.
    double aspect = double(Engine::Screen::width()) / double(Engine::Screen::height());
    scaler->matchWidthOrHeight = aspect > kMatchHeightAbove ? 1.0f : 0.0f;
}

void PrivacyManager::Awake()
{
    MatchSize();
    Engine::Application::SetTargetFrameRate(kFrameRate);
}

void PrivacyManager::Start()
{
    std::error_code error;
    // With the error_code overload a failed lookup counts as no marker instead of throwing.
    const bool consented = Config::Lan != kConsentLanguage || std::filesystem::exists(MarkerPath(), error) ||
        Engine::Application::platform() == Engine::RuntimePlatform::WindowsPlayer;
    if (!consented) return SetPanelScale(privacyPanel, 1);
    leaving_ = true;
    ChannelSDK::getInstance()->init();
    SetPanelScale(privacyPanel, 0);
    Engine::SceneManager::LoadSceneAsync(kLoginScene);
}

void PrivacyManager::IntoGame()
{
    if (leaving_) return;
    const std::string path = MarkerPath();
    {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        if (out) out << kMarkerText;
        // Closing flushes the buffered text, so a failed write shows in the stream's state here
        // instead of going unnoticed in the destructor.
        if (out) out.close();
        if (!out) throw std::runtime_error(kMarkerUnwritable + path + ": " + std::strerror(errno));
    }
    leaving_ = true;
    ChannelSDK::getInstance()->init();
    Engine::SceneManager::LoadSceneAsync(kLoginScene);
}

void PrivacyManager::CloseGame()
{
    Engine::Application::Quit();
}
