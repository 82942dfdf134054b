#include "App/Scenes.h"

#include "App/TerminalProgress.h"
#include "Engine/GameObject.h"
#include "Engine/SceneManager.h"
#include "Engine/UI/CanvasScaler.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Scr/Control/LoginManager.h"
#include "Scr/Control/LuaManager.h"

void RegisterScenes()
{
    // The privacy scene is a stand-in: consent is taken as given.
    Engine::SceneManager::Register(0, "Privacy", [] { Engine::SceneManager::LoadSceneAsync(1); });
    Engine::SceneManager::Register(1, "Login", [] {
        Engine::GameObject::Create("TerminalProgress")->AddComponent<TerminalProgress>();
        auto canvas = Engine::GameObject::Create("Canvas")->AddComponent<Engine::UI::CanvasScaler>();
        auto status = Engine::GameObject::CreateUI("Text")->AddComponent<Engine::UI::Text>();
        auto bar = Engine::GameObject::CreateUI("Progress")->AddComponent<Engine::UI::Image>();
        bar->type = Engine::UI::Image::Type::Filled;
        bar->fillMethod = Engine::UI::Image::FillMethod::Horizontal;
        // Built inactive so that its scene fields are set before it wakes.
        auto object = Engine::GameObject::Create("LoginManager");
        object->SetActive(false);
        auto login = object->AddComponent<LoginManager>();
        login->mCanvasScaler = canvas;
        login->mText = status;
        login->mProgress = bar;
        object->SetActive(true);
    });
    Engine::SceneManager::Register(
        2, "Main", [] { Engine::GameObject::Create("LuaManager")->AddComponent<LuaManager>(); });
}
