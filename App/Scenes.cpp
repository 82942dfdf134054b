/*
 * Builds the player's scenes in code and registers each builder under a fixed index. Where a
 * scene's manager has fields to fill, the builder creates the other objects first, wires them into
 * the manager while it is inactive, and activates it last. RegisterScenes has to run before main
 * loads a scene by one of these indices.
 */
#include "App/Scenes.h"

#include "App/TerminalProgress.h"
#include "Engine/GameObject.h"
#include "Engine/SceneManager.h"
#include "Engine/Transform.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/CanvasScaler.h"
#include "Engine/UI/ClickStandIn.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Scr/Control/LoginManager.h"
#include "Scr/Control/LuaManager.h"
#include "Scr/Control/PrivacyManager.h"
#include "Scr/Mode/Const/Config.h"

namespace {

// A button under `parent` whose click runs `action` on the privacy host while it lives.
std::shared_ptr<Engine::GameObject> PrivacyButton(const char* name, const std::shared_ptr<Engine::GameObject>& parent,
    const std::weak_ptr<PrivacyManager>& privacy, void (PrivacyManager::*action)())
{
    auto object = Engine::GameObject::CreateUI(name);
    object->transform()->SetParent(parent->transform(), false);
    // The listener holds the host weakly, so a button does not keep PrivacyManager alive and a
    // click after the host is gone does nothing. The locked pointer keeps the host alive until the
    // action returns.
    object->AddComponent<Engine::UI::Button>()->onClick()->AddListener(Engine::Events::EngineAction([privacy, action] {
        if (auto host = privacy.lock()) (host.get()->*action)();
    }));
    return object;
}

void BuildPrivacyScene()
{
    auto canvas = Engine::GameObject::CreateUI("Canvas");
    auto scaler = canvas->AddComponent<Engine::UI::CanvasScaler>();
    auto panel = Engine::GameObject::CreateUI("PrivacyPanel");
    panel->transform()->SetParent(canvas->transform(), false);
    // Built inactive so that its scene fields are set before it wakes.
    auto object = Engine::GameObject::Create("PrivacyManager");
    object->SetActive(false);
    auto privacy = object->AddComponent<PrivacyManager>();
    privacy->privacyPanel = panel;
    privacy->mCanvasScaler = scaler;
    object->SetActive(true);
    // Nobody sits at a headless player's screen: when the panel shows, the stand-in consents.
    PrivacyButton("AgreeButton", panel, privacy, &PrivacyManager::IntoGame)->AddComponent<Engine::UI::ClickStandIn>();
    // This button gets no ClickStandIn, so an unattended run takes the consent path and not
    // CloseGame.
    PrivacyButton("RefuseButton", panel, privacy, &PrivacyManager::CloseGame);
}

} // namespace

// The indices 0 to 2 are also the range ParseOptions accepts for --scene; a further scene needs
// that limit raised too.
void RegisterScenes()
{
    Engine::SceneManager::Register(0, "Privacy", BuildPrivacyScene);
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
        // TerminalProgress reads this same text through login->mText, which it must lock first; it
        // draws no status line while the text is gone or empty.
        login->mText = status;
        login->mProgress = bar;
        object->SetActive(true);
    });
    // No inactive phase is needed here, because no scene fields are set on LuaManager.
    Engine::SceneManager::Register(
        2, "Main", [] { Engine::GameObject::Create("LuaManager")->AddComponent<LuaManager>(); });
}
