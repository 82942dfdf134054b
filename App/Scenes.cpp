#include "App/Scenes.h"

#include "Engine/GameObject.h"
#include "Engine/SceneManager.h"
#include "Engine/UI/CanvasScaler.h"
#include "Scr/Control/LoginManager.h"
#include "Scr/Control/LuaManager.h"
#include "Scr/Mode/Const/Config.h"

void RegisterScenes()
{
    // The privacy scene is a stand-in: consent is taken as given. The login scene fills the
    // settings and, standing in for the update steps, goes on to the main scene.
    Engine::SceneManager::Register(0, "Privacy", [] { Engine::SceneManager::LoadSceneAsync(1); });
    Engine::SceneManager::Register(1, "Login", [] {
        auto canvas = Engine::GameObject::Create("Canvas")->AddComponent<Engine::UI::CanvasScaler>();
        // Built inactive so that its scene fields are set before it wakes.
        auto object = Engine::GameObject::Create("LoginManager");
        object->SetActive(false);
        object->AddComponent<LoginManager>()->mCanvasScaler = canvas;
        object->SetActive(true);
        // A platform without paths stops here, so nothing later runs on an empty data folder.
        if (!Config::DataPath.empty()) Engine::SceneManager::LoadSceneAsync(2);
    });
    Engine::SceneManager::Register(
        2, "Main", [] { Engine::GameObject::Create("LuaManager")->AddComponent<LuaManager>(); });
}
