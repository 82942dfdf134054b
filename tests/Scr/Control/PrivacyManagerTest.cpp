// The privacy scene: when the consent panel shows, what consent writes and starts, and the
// scene as the player builds it, with the stand-in's click.

#include "App/Scenes.h"
#include "Engine/Application.h"
#include "Engine/GameObject.h"
#include "Engine/ManualClock.h"
#include "Engine/Player.h"
#include "Engine/SceneManager.h"
#include "Engine/Screen.h"
#include "Engine/Transform.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/CanvasScaler.h"
#include "SDK/Channel/ChannelSDKImpl.h"
#include "Scr/Control/GUIManager.h"
#include "Scr/Control/PrivacyManager.h"
#include "Scr/Mode/Const/Config.h"
#include "Support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

namespace {

using Engine::RuntimePlatform;

// Runs the consent scene on a manual clock with a temporary folder as the persistent data path, so
// the marker is a real file. The folder belongs to the fixture and not to the player, so a marker
// survives NewPlayer unless a test removes it.
struct PrivacySceneTest : ::testing::Test {
    std::shared_ptr<Engine::ManualClock> clock = std::make_shared<Engine::ManualClock>();
    std::unique_ptr<Engine::Player> player;
    TempDir folder;
    int loginLoads = 0;

    void SetUp() override { NewPlayer(); }

    // A fresh world: the player's end forgets every setting, scene and object.
    void NewPlayer()
    {
        // The old player must be gone before the new one is built. Assigning directly would
        // construct the new one first, and the old one's end would then wipe the state they share.
        player.reset();
        player = std::make_unique<Engine::Player>(clock);
        Engine::Application::SetPersistentDataPath(folder.Path().generic_string());
        Engine::Screen::SetResolution(1136, 640);
        Channel::ChannelSDKImpl::Instance().Reset();
        Config::Lan = "Zh_cn";
        loginLoads = 0;
        Engine::SceneManager::Register(1, "Login", [this] { loginLoads++; });
    }

    void TearDown() override
    {
        player.reset();
        // Platform, channel log and language are shared by the whole process, so they go back to
        // their defaults for the next test.
        Engine::Application::SetPlatform(RuntimePlatform::WindowsPlayer);
        Channel::ChannelSDKImpl::Instance().Reset();
        Config::Lan = "Zh_cn";
    }

    void Frames(int n)
    {
        for (int i = 0; i < n; i++) {
            clock->Advance(1.0 / 30);
            player->RunFrame();
        }
    }

    std::shared_ptr<PrivacyManager> Make(
        std::shared_ptr<Engine::GameObject> panel, std::shared_ptr<Engine::UI::CanvasScaler> scaler = nullptr)
    {
        auto object = Engine::GameObject::Create("PrivacyManager");
        // The object stays inactive while its fields are filled, so the component does not wake
        // without its panel and scaler. Activating it wakes it at once; the canvas test relies on
        // this and reads the results without running a frame.
        object->SetActive(false);
        auto privacy = object->AddComponent<PrivacyManager>();
        privacy->privacyPanel = panel;
        privacy->mCanvasScaler = scaler;
        object->SetActive(true);
        return privacy;
    }

    static int Inits()
    {
        // Counts the start calls in the channel's log since its last Reset; each comparison adds 0
        // or 1.
        int inits = 0;
        for (const auto& call : Channel::ChannelSDKImpl::Instance().calls())
            inits += call.op == "init";
        return inits;
    }

    std::string Marker() const { return (folder.Path() / PrivacyManager::kMarkerName).string(); }
};

// One start of the scene. Where panelShown is false, the game is expected to go straight on: SDK
// started once, login scene loaded once.
struct ConsentCase {
    const char* language;
    bool marker; // an empty marker file exists
    RuntimePlatform platform;
    bool panelShown;
};

// The panel shows only when the language is exactly "Zh_cn", no marker exists and the platform is
// not WindowsPlayer. The language is compared whole, so "zh_cn" and a value with a trailing
// newline both skip the panel. An empty marker is enough, so its existence counts and not its
// content.
const ConsentCase kConsentCases[] = {
    {"Zh_cn", false, RuntimePlatform::Android, true},
    {"Zh_cn", false, RuntimePlatform::IPhonePlayer, true},
    {"Zh_cn", false, RuntimePlatform::WindowsEditor, true},
    {"Zh_cn", false, RuntimePlatform::WindowsPlayer, false},
    {"Zh_cn", true, RuntimePlatform::Android, false},
    {"Zh_cn", true, RuntimePlatform::WindowsPlayer, false},
    {"En", false, RuntimePlatform::Android, false},
    {"zh_cn", false, RuntimePlatform::Android, false},
    {"Zh_cn\n", false, RuntimePlatform::IPhonePlayer, false},
    {"En", true, RuntimePlatform::WindowsPlayer, false},
};

TEST_F(PrivacySceneTest, ThePanelShowsOnlyWhileConsentIsMissing)
{
    for (const auto& c : kConsentCases) {
        SCOPED_TRACE(std::string(c.language) + (c.marker ? " marker " : " none ") + std::to_string(int(c.platform)));
        NewPlayer();
        // The folder is shared by all rows, so a marker from an earlier row has to go first.
        std::filesystem::remove(Marker());
        if (c.marker) WriteFile(Marker(), "");
        Config::Lan = c.language;
        Engine::Application::SetPlatform(c.platform);
        auto panel = Engine::GameObject::CreateUI("PrivacyPanel");
        // Neither 0 nor 1, so either result proves that the scene set the scale itself.
        panel->transform()->SetLocalScale(Engine::Vector3(0.5f));
        Make(panel);
        // The second frame lets a scene load requested in the first one take effect.
        Frames(2);
        EXPECT_EQ(panel->transform()->localScale().x, c.panelShown ? 1.0f : 0.0f);
        EXPECT_EQ(Inits(), c.panelShown ? 0 : 1);
        EXPECT_EQ(loginLoads, c.panelShown ? 0 : 1);
        // Skipping the panel writes nothing.
        EXPECT_EQ(std::filesystem::exists(Marker()), c.marker);
    }
}

TEST_F(PrivacySceneTest, ConsentWritesTheMarkerThenStartsTheSdkAndLoadsTheLoginScene)
{
    Engine::Application::SetPlatform(RuntimePlatform::Android);
    auto panel = Engine::GameObject::CreateUI("PrivacyPanel");
    auto privacy = Make(panel);
    Frames(1);
    ASSERT_EQ(Inits(), 0);
    privacy->IntoGame();
    EXPECT_EQ(ReadFile(Marker()), "1");
    EXPECT_EQ(Inits(), 1);
    // A second press before the scene changes does nothing.
    std::filesystem::remove(Marker());
    // The marker was deleted just before, so a second write would bring it back and be seen.
    privacy->IntoGame();
    EXPECT_FALSE(std::filesystem::exists(Marker()));
    EXPECT_EQ(Inits(), 1);
    EXPECT_EQ(panel->transform()->localScale().x, 1.0f);
    // The load requested by the button happens in the next frame; until then the panel stays up,
    // as the scale of 1 above shows.
    Frames(1);
    EXPECT_EQ(loginLoads, 1);
}

TEST_F(PrivacySceneTest, AnUnwritableMarkerKeepsThePanelAndStartsNothing)
{
    Engine::Application::SetPlatform(RuntimePlatform::Android);
    // Neither of these two folders has been created, so opening the marker for writing fails.
    Engine::Application::SetPersistentDataPath((folder.Path() / "missing" / "folder").generic_string());
    auto panel = Engine::GameObject::CreateUI("PrivacyPanel");
    auto privacy = Make(panel);
    Frames(1);
    try {
        privacy->IntoGame();
        // Reached only if IntoGame returns normally. ADD_FAILURE records the failure without
        // throwing, so the catch below cannot swallow it.
        ADD_FAILURE() << "the marker was written";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("cannot write the consent marker"), std::string::npos) << e.what();
    }
    Frames(2);
    EXPECT_EQ(Inits(), 0);
    EXPECT_EQ(loginLoads, 0);
    EXPECT_EQ(panel->transform()->localScale().x, 1.0f);
    // Once the folder is there, the same button works.
    std::filesystem::create_directories(folder.Path() / "missing" / "folder");
    // The guard against a second press must not close on a failed write, or the player would be
    // stuck on the panel.
    privacy->IntoGame();
    EXPECT_EQ(ReadFile(folder.Path() / "missing" / "folder" / PrivacyManager::kMarkerName), "1");
    EXPECT_EQ(Inits(), 1);
}

TEST_F(PrivacySceneTest, TheCanvasMatchesHeightStrictlyAboveTheReferenceAspectAndTheRateIsCapped)
{
    struct Case {
        int width, height;
        float match;
    };
    // The reference aspect is 71 / 40 = 1.775. 1775 x 1000 has exactly that ratio and stays at 0,
    // as the comparison is strict, while 1776 x 1000 gives 1.776 and so 1. The portrait screen,
    // about 0.56, matches width.
    const Case kCases[] = {{1775, 1000, 0}, {1776, 1000, 1}, {71, 40, 0}, {2436, 1125, 1}, {640, 1136, 0}};
    Engine::Application::SetTargetFrameRate(60);
    for (const auto& c : kCases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        auto scaler = Engine::GameObject::Create("Canvas")->AddComponent<Engine::UI::CanvasScaler>();
        // Halfway, so both 0 and 1 show that the component wrote the value.
        scaler->matchWidthOrHeight = 0.5f;
        Engine::Screen::SetResolution(c.width, c.height);
        Make(Engine::GameObject::CreateUI("PrivacyPanel"), scaler);
        EXPECT_EQ(scaler->matchWidthOrHeight, c.match);
        EXPECT_EQ(Engine::Application::targetFrameRate(), PrivacyManager::kFrameRate);
    }
}

TEST_F(PrivacySceneTest, DecliningQuitsWithoutAMarker)
{
    Engine::Application::SetPlatform(RuntimePlatform::Android);
    auto privacy = Make(Engine::GameObject::CreateUI("PrivacyPanel"));
    // The panel is up and waiting after this frame, so the quit below comes from the button and
    // not from the start of the scene.
    Frames(1);
    privacy->CloseGame();
    EXPECT_EQ(player->Run(5), 1);
    EXPECT_FALSE(std::filesystem::exists(Marker()));
    EXPECT_EQ(loginLoads, 0);
}

TEST_F(PrivacySceneTest, TheGuiManagerLoadsTheLoginSceneWhenItStarts)
{
    Engine::GameObject::Create("GUIManager")->AddComponent<GUIManager>();
    Frames(2);
    EXPECT_EQ(loginLoads, 1);
}

TEST_F(PrivacySceneTest, ThePlayersSceneConsentsThroughTheStandInOnceThenSkipsThePanel)
{
    Engine::Application::SetPlatform(RuntimePlatform::Android);
    RegisterScenes();
    // Comes after RegisterScenes so that index 1 leads to the counter, whatever was registered
    // there before.
    Engine::SceneManager::Register(1, "Login", [this] { loginLoads++; });
    for (int start = 0; start < 2; start++) {
        SCOPED_TRACE(start);
        // Cleared for each start, so the single init expected below belongs to this start alone.
        Channel::ChannelSDKImpl::Instance().Reset();
        loginLoads = 0;
        Engine::SceneManager::LoadScene(0);
        // This one frame builds the scene and also gets as far as the marker and the SDK start;
        // the login scene follows in the next.
        Frames(1);
        auto panel = Engine::GameObject::Find("PrivacyPanel");
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->transform()->localScale().x, start == 0 ? 1.0f : 0.0f);
        EXPECT_EQ(ReadFile(Marker()), "1");
        EXPECT_EQ(Inits(), 1);
        Frames(1);
        EXPECT_EQ(loginLoads, 1);
        EXPECT_EQ(Engine::SceneManager::GetActiveScene().buildIndex, 1);
    }
}

} // namespace
