/*
 * Exercises the parts of GameUtil that need a running engine: pointer hits on UI, screen capture,
 * particles, atlases, the share menu, logging, quitting and starting programs. A test calls
 * GameUtil, steps frames where the result depends on one passing, then reads what reached a
 * raycaster, callback, log list or recording launcher. GameUtil::Raycaster and the process
 * launcher are static and would carry over into the next test, so the fixture destructors reset
 * them. Errors are compared as text through ErrorText.
 */
#include "Scr/Mode/GameUtil.h"

#include "Engine/Application.h"
#include "Engine/Debug.h"
#include "Engine/FrameBuffer.h"
#include "Engine/GameObject.h"
#include "Engine/FrameHooks.h"
#include "Engine/Screen.h"
#include "Engine/System/Diagnostics/Process.h"
#include "Engine/Texture2D.h"
#include "Engine/UI/Canvas.h"
#include "Platform/Engine/EngineTest.h"
#include "Support/Errors.h"
#include "Support/TempDir.h"
#include "Support/UiElement.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Engine::GameObject;
using Engine::UI::GraphicRaycaster;

class GameUtilScene : public EngineTest {
protected:
    // The cache is a static member, so without this reset the next test would start with this
    // test's raycaster instead of a fresh search.
    ~GameUtilScene() override { GameUtil::Raycaster.reset(); }

    // An object named "Canvas" with a raycaster over one element at (0, 0)-(10, 10).
    std::shared_ptr<GraphicRaycaster> MakeCanvas(std::shared_ptr<GameObject>* element = nullptr)
    {
        // No test passes this object to GameUtil, which has to find it in the scene by itself.
        auto canvas = GameObject::Create("Canvas");
        canvas->AddComponent<Engine::Canvas>();
        auto raycaster = canvas->AddComponent<GraphicRaycaster>();
        auto button = UiElement("Button", canvas, {0, 0, 10, 10});
        // Handed out only for tests that change the element later, such as by deactivating it.
        if (element) *element = button;
        return raycaster;
    }
};

TEST_F(GameUtilScene, PointerOverUIHitsOnlyTheElementsOfTheCanvas)
{
    std::shared_ptr<GameObject> button;
    auto raycaster = MakeCanvas(&button);
    // The left and top or bottom edge at 0 belongs to the element, while the edge at 10 does not:
    // (0, 0) hits and (10, 5) misses.
    const std::pair<Engine::Vector2, bool> kCases[] = {
        {{5, 5}, true}, {{0, 0}, true}, {{10, 5}, false}, {{-1, 5}, false}, {{50, 50}, false}};
    for (const auto& [pos, over] : kCases) {
        SCOPED_TRACE(pos.x);
        EXPECT_EQ(GameUtil::IsPointerOverUIObject(pos), over);
    }
    // The calls above left the raycaster they found in the static cache, which holds it weakly and
    // is therefore read through lock().
    EXPECT_EQ(GameUtil::Raycaster.lock(), raycaster);
    // The point (5, 5) hit a moment ago, so the miss that follows can only come from the element
    // being inactive.
    button->SetActive(false);
    EXPECT_FALSE(GameUtil::IsPointerOverUIObject({5, 5}));
}

TEST_F(GameUtilScene, PointerOverUIWithoutACanvasIsFalseAndLooksAgainNextCall)
{
    EXPECT_FALSE(GameUtil::IsPointerOverUIObject({5, 5}));
    // An object with the right name but no raycaster must also give false, and must not end the
    // search for later calls.
    auto bare = GameObject::Create("Canvas");
    EXPECT_FALSE(GameUtil::IsPointerOverUIObject({5, 5}));
    // The bare object has to be gone before MakeCanvas() adds another "Canvas", or two objects
    // would share the name. The frame lets the destruction complete.
    Engine::Object::Destroy(bare);
    Frame();
    auto raycaster = MakeCanvas();
    // Neither of the two misses above was remembered: the same call now finds the new canvas.
    EXPECT_TRUE(GameUtil::IsPointerOverUIObject({5, 5}));
    EXPECT_EQ(GameUtil::Raycaster.lock(), raycaster);
}

TEST_F(GameUtilScene, PointerOverUITakesTheNewCanvasOnceTheCachedOneIsDestroyed)
{
    auto first = MakeCanvas();
    // This call fills the cache with the first raycaster; without it the rest would not test a
    // replacement.
    EXPECT_TRUE(GameUtil::IsPointerOverUIObject({5, 5}));
    // The test still holds `first`, so the weak pointer in the cache has not expired. GameUtil
    // must notice that the object is destroyed, not merely that its memory is gone.
    Engine::Object::Destroy(first->gameObject());
    Frame();
    auto canvas = GameObject::Create("Canvas");
    auto second = canvas->AddComponent<GraphicRaycaster>();
    // Covers 20 to 25 on both axes, away from the old button. A hit at (5, 5) would thus betray
    // the old canvas, and one at (22, 22) proves the new one is in use.
    UiElement("Target", canvas, {20, 20, 5, 5});
    EXPECT_FALSE(GameUtil::IsPointerOverUIObject({5, 5}));
    EXPECT_TRUE(GameUtil::IsPointerOverUIObject({22, 22}));
    EXPECT_EQ(GameUtil::Raycaster.lock(), second);
}

TEST_F(GameUtilScene, ThePointerTestsRaycasterCanBeSetByHand)
{
    // This canvas would answer true at (5, 5), so the false below shows that the raycaster set by
    // hand takes precedence over a search.
    MakeCanvas();
    auto other = GameObject::Create("Other");
    auto raycaster = other->AddComponent<GraphicRaycaster>();
    UiElement("Spot", other, {100, 100, 1, 1});
    GameUtil::Raycaster = raycaster;
    EXPECT_FALSE(GameUtil::IsPointerOverUIObject({5, 5}));
    EXPECT_TRUE(GameUtil::IsPointerOverUIObject({100, 100}));
}

class GameUtilCapture : public EngineTest {
protected:
    GameUtilCapture()
    {
        // The paint loops below and the size checks in the tests repeat these numbers, so change
        // them together.
        Engine::Screen::SetResolution(4, 3);
        // Each frame's rendering paints the frame buffer with the frame's number.
        Engine::FrameHooks::AddRenderCallback([this] {
            // Counted before painting, so the first frame has number 1 and 0 means that nothing
            // has been rendered.
            rendered++;
            // Red carries the frame number, green x and blue y. Every pixel of a frame differs, so
            // a flipped or transposed copy cannot pass.
            for (int32_t y = 0; y < 3; y++)
                for (int32_t x = 0; x < 4; x++)
                    Engine::FrameBuffer::SetPixel(x, y, {float(rendered), float(x), float(y), 1});
        });
    }
    System::Action_Engine_Texture2D Receiver()
    {
        return [this](Engine::Texture2D* texture) {
            // Shared ownership is taken here because the texture is inspected after the callback
            // has returned. A null texture is stored as an empty entry, so it still counts as a
            // delivery.
            received.push_back(texture ? texture->shared_from_this() : nullptr);
            renderedAtDelivery = rendered;
        };
    }

    int rendered = 0;
    // Stays -1 until a delivery, which keeps "never called" apart from "called before the first
    // frame", where `rendered` is 0.
    int renderedAtDelivery = -1;
    std::vector<std::shared_ptr<Engine::Object>> received;
};

TEST_F(GameUtilCapture, DeliversTheFinishedFrameAtItsEnd)
{
    GameObject::Create("Singleton")->AddComponent<GameUtil>();
    // Frame 1 is already painted when the capture is requested, so a stale image would show red 1
    // instead of the expected 2.
    Frame();
    GameUtil::CaptureScreen(Receiver());
    // The request itself must not call back; delivery waits for the end of the coming frame.
    EXPECT_TRUE(received.empty());
    Frame();
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(renderedAtDelivery, 2);
    auto texture = std::dynamic_pointer_cast<Engine::Texture2D>(received[0]);
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->width(), 4);
    EXPECT_EQ(texture->height(), 3);
    for (int32_t y = 0; y < 3; y++)
        for (int32_t x = 0; x < 4; x++)
            EXPECT_EQ(texture->GetPixel(x, y), (Engine::Color {2, float(x), float(y), 1}));
    // One request gives one delivery, even when more frames pass.
    Frames(2);
    EXPECT_EQ(received.size(), 1u);
    // The receiver owns the texture: it lives on until destroyed.
    EXPECT_TRUE(texture->IsAlive());
}

TEST_F(GameUtilCapture, NeverCallsBackWithoutALiveGameUtil)
{
    GameUtil::CaptureScreen(Receiver());
    // Two frames give a late delivery the chance to show up before the test goes on.
    Frames(2);
    auto host = GameObject::Create("Singleton")->AddComponent<GameUtil>();
    // Destroys the component alone; its GameObject stays in the scene, so a live host object is
    // not enough for a capture.
    Engine::Object::Destroy(host);
    Frame();
    GameUtil::CaptureScreen(Receiver());
    Frames(2);
    EXPECT_TRUE(received.empty());
}

TEST_F(GameUtilCapture, ANoneCallbackFailsAtDeliveryWithTheNullReferenceError)
{
    GameObject::Create("Singleton")->AddComponent<GameUtil>();
    // An empty callback is accepted here without an error. The failure appears only while the
    // frame runs, and is therefore looked for in the log.
    GameUtil::CaptureScreen({});
    Frame();
    // Either log type will do, but there must be exactly one line in total. The assert also guards
    // the [0] below, which needs one of the two lists to be filled.
    ASSERT_EQ(heard[Engine::LogType::Exception].size() + heard[Engine::LogType::Error].size(), 1u);
    const auto& line = heard[Engine::LogType::Exception].empty() ? heard[Engine::LogType::Error][0]
                                                                 : heard[Engine::LogType::Exception][0];
    EXPECT_NE(line.find(Engine::kNullDelegate), std::string::npos) << line;
}

TEST_F(GameUtilScene, EmitParamsEmitsACopyWithTheGivenSettings)
{
    auto system = GameObject::Create("Fx")->AddComponent<Engine::ParticleSystem>();
    Engine::ParticleSystem::EmitParams params;
    // Set to a value that the call must override with 0.5.
    params.startSize = 9;
    // After the params come lifetime 2.5, rotation 45, size 0.5, position (1, 2, 3) and count 7.
    // The values differ from one another, so swapped arguments would be caught.
    GameUtil::EmitParams(system, params, 2.5f, 45, 0.5f, 1, 2, 3, 7);
    ASSERT_EQ(system->emissions().size(), 1u);
    const auto& e = system->emissions()[0];
    EXPECT_EQ(e.count, 7);
    EXPECT_EQ(e.params.startLifetime, 2.5f);
    EXPECT_EQ(e.params.rotation, 45);
    EXPECT_EQ(e.params.startSize, 0.5f);
    EXPECT_EQ(e.params.position, (Engine::Vector3 {1, 2, 3}));
    EXPECT_EQ(ErrorText([&] { GameUtil::EmitParams(nullptr, params, 1, 1, 1, 0, 0, 0, 1); }), Engine::kNullDelegate);
}

TEST_F(GameUtilScene, AtlasHelpersHandOverTheAtlasAndItsSprites)
{
    auto atlas = Engine::SpriteAtlas::Create({"sail", "mast", "flag"});
    auto sprites = GameUtil::SpriteAtlasGetSprites(atlas);
    ASSERT_EQ(sprites->size(), 3u);
    EXPECT_EQ((*sprites)[0]->name(), "sail");
    EXPECT_EQ((*sprites)[2]->name(), "flag");
    // An atlas without sprites gives an empty list, not a null one.
    EXPECT_EQ(GameUtil::SpriteAtlasGetSprites(Engine::SpriteAtlas::Create({}))->size(), 0u);

    Engine::SpriteAtlas* answered = nullptr;
    // `answered` is read straight after this call, so the callback has to run before
    // SpriteAtlasBack returns.
    GameUtil::SpriteAtlasBack([&](Engine::SpriteAtlas* a) { answered = a; }, atlas.get());
    EXPECT_EQ(answered, atlas.get());
    EXPECT_EQ(ErrorText([&] { GameUtil::SpriteAtlasBack({}, atlas.get()); }), Engine::kNullDelegate);
}

TEST_F(GameUtilScene, ThePlatformMenuShowsTheSdksOwnListAtOneHundredOneHundred)
{
    using Sharing::Sdk::Client::ShareClient;
    auto ssk = GameObject::Create("Singleton")->AddComponent<ShareClient>();
    auto content = std::make_shared<Sharing::Sdk::Client::ShareContent>();
    GameUtil::ShowPlatformList(ssk, content);
    ASSERT_EQ(ssk->platformMenuRequests().size(), 1u);
    const auto& r = ssk->platformMenuRequests()[0];
    // No platform list is passed on, which leaves the choice to the SDK; an empty list would be a
    // value and fail here.
    EXPECT_FALSE(r.platforms.has_value());
    EXPECT_EQ(r.content, content);
    EXPECT_EQ(r.x, 100);
    EXPECT_EQ(r.y, 100);

    // Makes the next request throw, to show that the SDK's error passes through ShowPlatformList
    // with its text unchanged.
    ssk->SetScript([](const ShareClient::PlatformMenuRequest&) -> int32_t { throw std::runtime_error("sdk down"); });
    EXPECT_EQ(ErrorText([&] { GameUtil::ShowPlatformList(ssk, content); }), "sdk down");
}

TEST_F(GameUtilScene, SetLogSwitchesTheDefaultLogger)
{
    GameUtil::SetLog(false);
    Engine::Debug::Log("dropped");
    // Messages logged while the logger was off are dropped, not queued: switching it on again must
    // not bring "dropped" back. It also leaves logging on.
    GameUtil::SetLog(true);
    Engine::Debug::Log("kept");
    EXPECT_EQ(heard[Engine::LogType::Log], std::vector<std::string> {"kept"});
}

TEST_F(GameUtilScene, QuitEndsTheRunAfterTheFrame)
{
    GameUtil::Quit();
    // Quit was called before the first frame, yet the run still completes one of its 10 frames
    // before it stops.
    EXPECT_EQ(player.Run(10), 1);
}

TEST_F(GameUtilScene, TestCallsBackAtOnce)
{
    int calls = 0;
    GameUtil::Test([&] { calls++; });
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(ErrorText([] { GameUtil::Test({}); }), Engine::kNullDelegate);
}

// A launcher that starts nothing and records what it was asked.
struct RecordingLauncher : System::Diagnostics::ProcessLauncher {
    struct Started {
        System::Diagnostics::ProcessStartInfo info;
        bool waited;
    };
    void Start(const System::Diagnostics::ProcessStartInfo& info, bool waitForExit) override
    {
        started.push_back({info, waitForExit});
    }
    // A fixed number that the test can recognise, independent of what runs on the machine.
    int32_t CountProcessesNamedAsCurrent() override { return 3; }
    std::vector<Started> started;
};

class GameUtilPrograms : public EngineTest {
protected:
    // `launcher` has a default initializer, so it exists before this body runs although it is
    // declared further down.
    GameUtilPrograms() { System::Diagnostics::Process::SetLauncher(launcher); }
    ~GameUtilPrograms() override { System::Diagnostics::Process::SetLauncher(nullptr); }
    std::shared_ptr<RecordingLauncher> launcher = std::make_shared<RecordingLauncher>();
};

TEST_F(GameUtilPrograms, ExecuteBatRunsFromItsFolderWithSplitArgumentsAndWaits)
{
    Engine::Application::SetPlatform(Engine::RuntimePlatform::WindowsPlayer);
    // The quotes keep "C:\my files\x" together as one argument and are removed; backslashes stay
    // as they are. The last parameter asks for a hidden window.
    GameUtil::ExecuteBat("C:\\game\\tools\\patch.bat", "-v \"C:\\my files\\x\" 2", false);
    GameUtil::ExecuteBat("tools/run.bat", "", true);
    ASSERT_EQ(launcher->started.size(), 2u);
    const auto& first = launcher->started[0];
    EXPECT_EQ(first.info.fileName, "C:\\game\\tools\\patch.bat");
    EXPECT_EQ(first.info.arguments, (std::vector<std::string> {"-v", "C:\\my files\\x", "2"}));
    EXPECT_EQ(first.info.workingDirectory, "C:\\game\\tools");
    EXPECT_FALSE(first.info.createNoWindow);
    EXPECT_TRUE(first.waited);
    const auto& second = launcher->started[1];
    // An empty argument string gives no arguments at all, not one empty argument.
    EXPECT_TRUE(second.info.arguments.empty());
    EXPECT_EQ(second.info.workingDirectory, "tools");
    EXPECT_TRUE(second.info.createNoWindow && second.info.hiddenWindow);
}

TEST_F(GameUtilPrograms, OpenDirShowsOnlyAnExistingFolderAsOneArgument)
{
    Engine::Application::SetPlatform(Engine::RuntimePlatform::WindowsPlayer);
    TempDir dir;
    // The blank, semicolon and quotes would be split or altered if the path were treated as a
    // command line rather than one argument.
    const std::string folder = (dir.Path() / "a folder; with \"quotes\"").string();
    std::filesystem::create_directories(folder);
    GameUtil::OpenDir(folder);
    // A missing folder and a plain file are both passed over without an error, so only the first
    // call reaches the launcher.
    GameUtil::OpenDir((dir.Path() / "missing").string());
    WriteFile(dir.Path() / "file", "x");
    GameUtil::OpenDir((dir.Path() / "file").string());
    ASSERT_EQ(launcher->started.size(), 1u);
    EXPECT_EQ(launcher->started[0].info.fileName, "explorer.exe");
    EXPECT_EQ(launcher->started[0].info.arguments, std::vector<std::string> {folder});
    // Unlike ExecuteBat, OpenDir does not wait for the program to end.
    EXPECT_FALSE(launcher->started[0].waited);
}

TEST_F(GameUtilPrograms, ProgramsStartUnderTheWindowsIdentityOnly)
{
    TempDir dir;
    for (auto platform : {Engine::RuntimePlatform::Android, Engine::RuntimePlatform::LinuxPlayer,
             Engine::RuntimePlatform::OSXEditor, Engine::RuntimePlatform::IPhonePlayer}) {
        Engine::Application::SetPlatform(platform);
        EXPECT_NE(
            ErrorText([] { GameUtil::ExecuteBat("run.bat", "", true); }).find("not supported"), std::string::npos);
        // The folder exists, so the error can only come from the platform.
        EXPECT_NE(ErrorText([&] { GameUtil::OpenDir(dir.Path().string()); }).find("not supported"), std::string::npos);
    }
    EXPECT_TRUE(launcher->started.empty());
}

TEST_F(GameUtilPrograms, ProcessCountComesFromTheLauncher)
{
    EXPECT_EQ(GameUtil::GetCurrentProcessCount(), 3);
}

} // namespace
