#include "App/Scenes.h"

#include "Engine/SceneManager.h"
#include "Engine/UI/CanvasScaler.h"
#include "Scr/Control/LoginSceneFixture.h"

namespace {

struct Case {
    Engine::RuntimePlatform platform;
    int sceneAfter; // the scene running a few frames after the login scene loaded
};

TEST_F(LoginSceneTest, TheLoginSceneGoesOnOnlyWhenItsSettingsAreIn)
{
    const Case kCases[] = {{Engine::RuntimePlatform::Android, 2}, {Engine::RuntimePlatform::LinuxEditor, 1}};
    auto clock = std::make_shared<Engine::ManualClock>();
    for (const auto& c : kCases) {
        SCOPED_TRACE(int(c.platform));
        player.reset();
        player = std::make_unique<Engine::Player>(clock);
        ResetConfig();
        Config::DataPath.clear();
        Engine::Application::SetPlatform(c.platform);
        RegisterScenes();
        Engine::SceneManager::LoadScene(1);
        clock->Advance(1.0 / 30);
        player->RunFrame();
        ASSERT_EQ(Engine::SceneManager::GetActiveScene().buildIndex, 1);
        auto login = Engine::GameObject::Find("LoginManager")->GetComponent<LoginManager>();
        ASSERT_NE(login, nullptr);
        EXPECT_EQ(
            login->mCanvasScaler.lock(), Engine::GameObject::Find("Canvas")->GetComponent<Engine::UI::CanvasScaler>());
        for (int frame = 0; frame < 3; frame++) {
            clock->Advance(1.0 / 30);
            player->RunFrame();
        }
        EXPECT_EQ(Engine::SceneManager::GetActiveScene().buildIndex, c.sceneAfter);
    }
}

} // namespace
