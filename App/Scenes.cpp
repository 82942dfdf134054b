#include "App/Scenes.h"

#include "Engine/Application.h"
#include "Engine/GameObject.h"
#include "Engine/SceneManager.h"
#include "Scr/Control/LuaManager.h"
#include "Scr/Mode/Const/Config.h"
#include "Source/LuaConst.h"

#include <filesystem>

namespace {

std::string Absolute(const std::string& relative)
{
    std::string path = std::filesystem::absolute(relative).lexically_normal().generic_string();
    if (path.size() > 1 && path.back() == '/') path.pop_back();
    return path;
}

} // namespace

void FillStoragePaths()
{
    using Engine::RuntimePlatform;
    const std::string& P = Engine::Application::persistentDataPath();
    const std::string& D = Engine::Application::dataPath();
    switch (Engine::Application::platform()) {
    case RuntimePlatform::Android:
        Config::ResPath = P + "/res/";
        Config::ExResPath = P + "/exres/";
        Config::DataPath = P + "/data/";
        Config::StreamingAssetsPath = "jar:file://" + D + "!/assets/";
        break;
    case RuntimePlatform::IPhonePlayer:
        Config::ResPath = P + "/res/";
        Config::ExResPath = P + "/exres/";
        Config::DataPath = P + "/data/";
        Config::StreamingAssetsPath = D + "/Raw/";
        break;
    case RuntimePlatform::WindowsPlayer: {
        // The folder that holds the application data folder.
        std::string A = std::filesystem::path(D + ".tmp").parent_path().generic_string();
        Config::ResPath = A + "/res/";
        Config::ExResPath = A + "/exres/";
        Config::DataPath = A + "/data/";
        Config::StreamingAssetsPath = D + "/StreamingAssets/";
        if (!Config::LuaEncrypt) Config::LocalNet = true;
        break;
    }
    default:
        Config::ResPath = Absolute("GameInfo/res") + "/";
        Config::ExResPath = Absolute("GameInfo/exres") + "/";
        Config::DataPath = Absolute("GameInfo/data") + "/";
        Config::StreamingAssetsPath = D + "/StreamingAssets/";
        if (!Config::LuaEncrypt) Config::LocalNet = true;
        break;
    }
    Config::SetUseAssetBundle(!Engine::Application::isEditor());
    LuaConst::luaResDir = Config::ResPath + "lua";
}

void RegisterScenes()
{
    // The privacy and login scenes are stand-ins: consent is taken as given, and the login
    // scene fills the storage paths and goes on to the main scene.
    Engine::SceneManager::Register(0, "Privacy", [] { Engine::SceneManager::LoadSceneAsync(1); });
    Engine::SceneManager::Register(1, "Login", [] {
        FillStoragePaths();
        Engine::SceneManager::LoadSceneAsync(2);
    });
    Engine::SceneManager::Register(
        2, "Main", [] { Engine::GameObject::Create("LuaManager")->AddComponent<LuaManager>(); });
}
