#pragma once
// The login scene's host woken on a chosen platform, over folders of a temporary tree that the
// whole test process shares (the Windows player's instance lock holds for the process).

#include "BuildSetting.h"
#include "Engine/Application.h"
#include "Engine/GameObject.h"
#include "Engine/ManualClock.h"
#include "Engine/Player.h"
#include "Engine/Screen.h"
#include "SDK/Channel/ChannelSDKImpl.h"
#include "Scr/Control/LoginManager.h"
#include "Scr/Mode/Const/Config.h"
#include "Source/LuaConst.h"
#include "Support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

// A login host that runs its settings step and the log step only; the start it would make in the
// first frame (version check, unpack, login state) is tested on its own.
class SettingsStepLogin : public LoginManager {
protected:
    void Start() override { }
};

struct LoginSceneTest : ::testing::Test {
    static const std::filesystem::path& Root()
    {
        static TempDir root;
        return root.Path();
    }

    const std::string P = (Root() / "persist").generic_string();
    const std::string A = (Root() / "app").generic_string();
    const std::string D = A + "/Data";
    const std::string C = (Root() / "work").generic_string();

    std::unique_ptr<Engine::Player> player;
    std::filesystem::path previousFolder = std::filesystem::current_path();
    std::vector<std::pair<Engine::LogType, std::string>> logs;
    int32_t hook = 0;

    void SetUp() override
    {
        player = std::make_unique<Engine::Player>(std::make_shared<Engine::ManualClock>());
        for (const auto& folder : {P, D, C})
            std::filesystem::create_directories(folder);
        std::filesystem::current_path(C);
        SetDevicePaths();
        BuildSetting::ResetSettings();
        Channel::ChannelSDKImpl::Instance().Reset();
        hook = Engine::Application::AddLogMessageReceived([this](const std::string& text, const std::string&,
                                                              Engine::LogType type) { logs.emplace_back(type, text); });
        ResetConfig();
    }

    // The error reports' process-wide state: budget, seen texts, machine description, reload.
    static void ResetReports()
    {
        LoginManager::count = 0;
        LoginManager::logs.clear();
        LoginManager::_machineInfo.reset();
        LoginManager::reloadSpent = false;
    }

    // What a new player forgets: the device's folders and screen.
    void SetDevicePaths()
    {
        Engine::Application::SetPersistentDataPath(P);
        Engine::Application::SetDataPath(D);
        Engine::Screen::SetResolution(1136, 640);
    }

    void TearDown() override
    {
        Engine::Application::RemoveLogMessageReceived(hook);
        player.reset();
        std::filesystem::current_path(previousFolder);
        Engine::Application::SetPlatform(Engine::RuntimePlatform::WindowsPlayer);
        Channel::ChannelSDKImpl::Instance().Reset();
        ResetConfig();
        Config::LuaEncrypt = true;
        Config::UseExRes = true;
    }

    // Every field the settings step writes, at a value it never writes.
    static void ResetConfig()
    {
        for (std::string* field : {&Config::ResPath, &Config::ExResPath, &Config::DataPath,
                 &Config::StreamingAssetsPath, &Config::StreamingExAssetsPath, &Config::ResUrl, &Config::ExResUrl,
                 &Config::VersionZipUrl, &LuaConst::luaResDir})
            *field = "untouched";
        Config::LocalNet = false;
        Config::Lan = "Zh_cn";
        Config::SetUseAssetBundle(false);
        LuaConst::openLuaDebugger = true;
    }

    // Wakes a login host on the platform; `useAssetBundle` is its scene switch.
    std::shared_ptr<LoginManager> Wake(Engine::RuntimePlatform platform, bool useAssetBundle = false,
        std::shared_ptr<Engine::UI::CanvasScaler> scaler = nullptr)
    {
        Engine::Application::SetPlatform(platform);
        auto object = Engine::GameObject::Create("LoginManager");
        object->SetActive(false);
        std::shared_ptr<LoginManager> login = object->AddComponent<SettingsStepLogin>();
        login->UseAssetBundle = useAssetBundle;
        login->mCanvasScaler = scaler;
        object->SetActive(true);
        return login;
    }

    std::vector<std::string> Logged(Engine::LogType type) const
    {
        std::vector<std::string> texts;
        for (const auto& [t, text] : logs)
            if (t == type) texts.push_back(text);
        return texts;
    }
};
