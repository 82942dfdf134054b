/*
 * Checks the player as a whole: its run loop, pause and focus, the reset of global state, and the
 * platform and path settings. The fixture supplies the player and the clock it runs on.
 * Application, Screen and Time hold state shared by all tests, so ResetWorld or an explicit
 * restore has to bring it back to its defaults.
 */
#include "EngineTest.h"
#include "Recorder.h"

#include "Engine/Application.h"
#include "Engine/GameObject.h"
#include "Engine/SceneManager.h"
#include "Engine/Screen.h"
#include "Engine/SleepTimeout.h"

using namespace Engine;

namespace {

using Log = std::vector<std::string>;

struct PlayerRun : EngineTest { };

// Quit lets the current frame finish, LateUpdate included. Then each component hears
// OnApplicationQuit before the first one is disabled and destroyed.
TEST_F(PlayerRun, StopsAfterTheFrameInWhichQuitWasCalledThenShutsDown)
{
    Log log;
    auto keeper = GameObject::Create("Keeper");
    // Protects the object from scene changes but not from shutdown, which destroys it like the
    // other.
    Object::DontDestroyOnLoad(keeper);
    auto kept = keeper->AddComponent<Recorder>(log, "kept");
    auto quitter = GameObject::Create("Quitter")->AddComponent<Recorder>(log, "quitter");
    quitter->onUpdate = [] {
        if (Time::frameCount() == 2) Application::Quit();
    };
    log.clear();

    // Ten frames are allowed, but the return value counts those that ran.
    EXPECT_EQ(player.Run(10), 2);

    const Log expected = {
        "1 kept.Start",
        "1 quitter.Start",
        "1 kept.Update",
        "1 quitter.Update",
        "1 kept.LateUpdate",
        "1 quitter.LateUpdate",
        "2 kept.Update",
        "2 quitter.Update",
        "2 kept.LateUpdate",
        "2 quitter.LateUpdate",
        "2 kept.OnApplicationQuit",
        "2 quitter.OnApplicationQuit",
        "2 kept.OnDisable",
        "2 kept.OnDestroy",
        "2 quitter.OnDisable",
        "2 quitter.OnDestroy",
    };
    EXPECT_EQ(log, expected);
    EXPECT_FALSE(Alive(kept));
}

// The seconds are frames divided by rate: 3 / 30 = 0.1 for the default, which -1 selects, and 4 /
// 20 = 0.2 for the set rate.
struct PaceCase {
    const char* name;
    int32_t targetFrameRate;
    int64_t frames;
    double seconds;
};

const PaceCase kPaces[] = {
    {"the platform default is 30 frames a second", -1, 3, 0.1},
    {"a set rate", 20, 4, 0.2},
};

TEST_F(PlayerRun, PacesFramesAtTheTargetRate)
{
    for (const auto& c : kPaces) {
        SCOPED_TRACE(c.name);
        // Clock and world both go back to zero, so the time read after the run belongs to this
        // case alone.
        clock->Set(0);
        Player::ResetWorld();
        Application::SetTargetFrameRate(c.targetFrameRate);
        EXPECT_EQ(player.Run(c.frames), c.frames);
        EXPECT_NEAR(Time::time(), c.seconds, 1e-6);
        // The last frame must have the average length, about 0.0333 s for the first case and 0.05
        // s for the second.
        EXPECT_NEAR(Time::deltaTime(), c.seconds / static_cast<double>(c.frames), 1e-6);
    }
}

TEST_F(PlayerRun, PauseAndFocusReachEveryAwakeBehaviour)
{
    Log log;
    GameObject::Create("A")->AddComponent<Recorder>(log, "a");
    auto off = GameObject::Create("Off");
    off->SetActive(false);
    // Added to an inactive object, so its Awake never runs and it must not hear pause or focus.
    off->AddComponent<Recorder>(log, "never awake");
    log.clear();
    player.SetPaused(true);
    player.SetPaused(false);
    player.SetFocused(false);
    EXPECT_EQ(
        log, (Log {"0 a.OnApplicationPause(true)", "0 a.OnApplicationPause(false)", "0 a.OnApplicationFocus(false)"}));
}

// Sets values that differ from the defaults first, so that each check after the reset would notice
// a setting left behind.
TEST_F(PlayerRun, ResetWorldForgetsObjectsScenesAndSettings)
{
    auto object = GameObject::Create("Old");
    SceneManager::Register(0, "old", [] {});
    Application::SetPersistentDataPath("/tmp/p");
    Application::SetPlatform(RuntimePlatform::Android);
    Screen::SetResolution(800, 600);
    Screen::SetSleepTimeout(SleepTimeout::NeverSleep);
    Time::SetTimeScale(0.5f);
    // Moves the frame count and the time away from 0, which the last two checks need.
    Frame();

    Player::ResetWorld();

    EXPECT_FALSE(Alive(object));
    EXPECT_EQ(GameObject::Find("Old"), nullptr);
    EXPECT_EQ(SceneManager::sceneCountInBuildSettings(), 0);
    EXPECT_EQ(Application::persistentDataPath(), "");
    EXPECT_EQ(Application::platform(), RuntimePlatform::WindowsPlayer);
    EXPECT_EQ(Screen::width(), 1136);
    EXPECT_EQ(Screen::height(), 640);
    // After a reset the safe area is the whole screen again.
    EXPECT_EQ(Screen::safeArea(), (Rect {0, 0, 1136, 640}));
    EXPECT_EQ(Screen::sleepTimeout(), SleepTimeout::SystemSetting);
    EXPECT_EQ(Time::timeScale(), 1.0f);
    EXPECT_EQ(Time::frameCount(), 0);
    EXPECT_EQ(Time::time(), 0.0f);
}

// The numbers are pinned because code that stores or compares them as integers depends on them.
struct PlatformCase {
    RuntimePlatform platform;
    int32_t value;
    bool editor;
};

const PlatformCase kPlatforms[] = {
    {RuntimePlatform::WindowsPlayer, 2, false},
    {RuntimePlatform::Android, 11, false},
    {RuntimePlatform::IPhonePlayer, 8, false},
    {RuntimePlatform::LinuxPlayer, 13, false},
    {RuntimePlatform::WindowsEditor, 7, true},
    {RuntimePlatform::OSXEditor, 0, true},
    {RuntimePlatform::LinuxEditor, 16, true},
};

TEST(ApplicationPlatform, NumbersAndEditorFlag)
{
    for (const auto& c : kPlatforms) {
        SCOPED_TRACE(c.value);
        Application::SetPlatform(c.platform);
        EXPECT_EQ(static_cast<int32_t>(Application::platform()), c.value);
        EXPECT_EQ(Application::isEditor(), c.editor);
    }
    // This test has no fixture, so it puts the default platform back for the tests that follow.
    Application::SetPlatform(RuntimePlatform::WindowsPlayer);
}

TEST_F(PlayerRun, StreamingAssetsLieInTheDataPath)
{
    Application::SetDataPath("/opt/sea/Data");
    EXPECT_EQ(Application::streamingAssetsPath(), "/opt/sea/Data/StreamingAssets");
    // A set safe area replaces the full-screen one; here it leaves out a strip of 40 along one
    // edge, as 40 + 600 gives the height of 640.
    Screen::SetSafeArea({0, 40, 1136, 600});
    EXPECT_EQ(Screen::safeArea(), (Rect {0, 40, 1136, 600}));
}

TEST_F(PlayerRun, OnlyOnePlayerAtATime)
{
    // The fixture's own player is still alive, so constructing a second one throws.
    EXPECT_THROW(Player {clock}, std::runtime_error);
}

} // namespace
