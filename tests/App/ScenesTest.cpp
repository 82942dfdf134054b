#include "App/Scenes.h"

#include "Engine/SceneManager.h"
#include "Engine/UI/CanvasScaler.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Scr/Control/LoginSceneFixture.h"
#include "Support/WaitFor.h"

namespace {

struct Case {
    Engine::RuntimePlatform platform;
    int sceneAfter; // the scene running a few frames after the login scene loaded
    const char* status; // its status line then
};

// Without an install archive the Android start halts with the fetch's error; the Linux editor
// has no paths at all. Neither goes on (the whole start-up is tested in StartUpTest).
TEST_F(LoginSceneTest, TheLoginSceneGoesOnOnlyWhenItsSettingsAndResourcesAreIn)
{
    const Case kCases[] = {
        {Engine::RuntimePlatform::Android, 1, "file"}, {Engine::RuntimePlatform::LinuxEditor, 1, ""}};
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
        EXPECT_EQ(login->mText.lock(), Engine::GameObject::Find("Text")->GetComponent<Engine::UI::Text>());
        EXPECT_EQ(login->mProgress.lock(), Engine::GameObject::Find("Progress")->GetComponent<Engine::UI::Image>());
        auto frame = [&] {
            clock->Advance(1.0 / 30);
            player->RunFrame();
            return !login->mText.lock()->text().empty();
        };
        if (*c.status)
            EXPECT_TRUE(WaitFor(frame));
        else
            for (int i = 0; i < 3; i++)
                frame();
        EXPECT_EQ(Engine::SceneManager::GetActiveScene().buildIndex, c.sceneAfter);
        if (*c.status)
            EXPECT_NE(login->mText.lock()->text().find(c.status), std::string::npos) << login->mText.lock()->text();
        else
            EXPECT_EQ(login->mText.lock()->text(), "");
    }
}

} // namespace
