// GameUtil's platform helpers as the scripts call them, in a state bound the way a host binds it.

#include "Engine/Application.h"
#include "Engine/GameObject.h"
#include "Engine/Screen.h"
#include "Engine/Texture2D.h"
#include "Engine/SpriteAtlas.h"
#include "Engine/System/Diagnostics/Process.h"
#include "Engine/System/IO/DriveInfo.h"
#include "Engine/UI/GraphicRaycaster.h"
#include "Lua/LuaObjectValue.h"
#include "Platform/Engine/EngineTest.h"
#include "Scr/Mode/GameUtil.h"
#include "Source/Generate/DelegateFactory.h"
#include "Source/Generate/GameUtilWrap.h"
#include "Source/Generate/LuaBinder.h"
#include "Support/ScriptState.h"
#include "Support/UiElement.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace {

using System::Collections::Generic::Dictionary_string_object;
using System::Collections::Generic::List_object;

class GameUtilScripts : public EngineTest {
protected:
    GameUtilScripts() { DelegateFactory::Init(); }
    ~GameUtilScripts() override
    {
        System::IO::DriveInfo::SetProbe(nullptr);
        System::Diagnostics::Process::SetLauncher(nullptr);
        GameUtil::Raycaster.reset();
    }

    std::string ErrorOf(const std::string& code) { return s.Run(code); }

    ScriptState s {ScriptState::Bound {&LuaBinder::Bind}};
};

TEST_F(GameUtilScripts, OptionalLastArgumentsAcceptExactlyTwoCounts)
{
    const std::pair<const char*, const char*> kCases[] = {
        {"GameUtil.CheckFreeSpace(1, 2)", "invalid arguments to method: GameUtil.CheckFreeSpace"},
        {"GameUtil.ExecuteBat('a')", "invalid arguments to method: GameUtil.ExecuteBat"},
        {"GameUtil.ExecuteBat('a', 'b', true, 1)", "invalid arguments to method: GameUtil.ExecuteBat"},
        {"GameUtil.ExecuteBat()", "invalid arguments to method: GameUtil.ExecuteBat"},
        {"GameUtil.Test()", "no overload for method takes '0' arguments"},
        {"GameUtil.EmitParams(nil, nil, 1, 2, 3, 4, 5, 6)", "no overload for method takes '8' arguments"},
        {"GameUtil.SetLog(true, false)", "no overload for method takes '2' arguments"},
    };
    for (const auto& [code, text] : kCases) {
        SCOPED_TRACE(code);
        const std::string error = ErrorOf(code);
        EXPECT_NE(error.find(text), std::string::npos) << error;
    }
}

TEST_F(GameUtilScripts, CheckFreeSpaceLeftOutAsksForOneHundredMillionBytes)
{
    uint64_t free = 100000000;
    System::IO::DriveInfo::SetProbe([&](const std::filesystem::path&) { return free; });
    EXPECT_FALSE(s.True("GameUtil.CheckFreeSpace()"));
    free = 100000001;
    EXPECT_TRUE(s.True("GameUtil.CheckFreeSpace()"));
    EXPECT_TRUE(s.True("GameUtil.CheckFreeSpace(100000000)"));
    EXPECT_FALSE(s.True("GameUtil.CheckFreeSpace(100000001)"));
}

struct NoProcesses : System::Diagnostics::ProcessLauncher {
    void Start(const System::Diagnostics::ProcessStartInfo& info, bool) override { started.push_back(info); }
    int32_t CountProcessesNamedAsCurrent() override { return 2; }
    std::vector<System::Diagnostics::ProcessStartInfo> started;
};

TEST_F(GameUtilScripts, ExecuteBatWithTwoArgumentsRunsWithoutAWindow)
{
    auto launcher = std::make_shared<NoProcesses>();
    System::Diagnostics::Process::SetLauncher(launcher);
    Engine::Application::SetPlatform(Engine::RuntimePlatform::WindowsPlayer);
    ASSERT_EQ(ErrorOf("GameUtil.ExecuteBat('tools/a.bat', 'x y')"), "");
    ASSERT_EQ(ErrorOf("GameUtil.ExecuteBat('tools/a.bat', 'x', false)"), "");
    ASSERT_EQ(launcher->started.size(), 2u);
    EXPECT_TRUE(launcher->started[0].createNoWindow);
    EXPECT_EQ(launcher->started[0].arguments, (std::vector<std::string> {"x", "y"}));
    EXPECT_FALSE(launcher->started[1].createNoWindow);
    EXPECT_TRUE(s.True("GameUtil.GetCurrentProcessCount() == 2"));
}

TEST_F(GameUtilScripts, CallbacksRunAndANilCallbackIsTheNullReferenceError)
{
    auto atlas = Engine::SpriteAtlas::Create({"a", "b", "c"});
    s.SetGlobal("atlas", atlas);
    EXPECT_TRUE(s.True("(function() local n = 0; GameUtil.Test(function() n = n + 1 end); return n end)() == 1"));
    EXPECT_TRUE(s.True("(function() local got; GameUtil.SpriteAtlasBack(function(a) got = a end, atlas); "
                       "return got == atlas end)()"));
    EXPECT_TRUE(s.True("GameUtil.SpriteAtlasGetSprites(atlas).Length == 3"));
    EXPECT_TRUE(s.True("GameUtil.SpriteAtlasGetSprites(atlas)[1].name == 'b'"));
    for (const char* code : {"GameUtil.Test(nil)", "GameUtil.SpriteAtlasBack(nil, atlas)"}) {
        SCOPED_TRACE(code);
        EXPECT_NE(ErrorOf(code).find("object reference is null"), std::string::npos) << ErrorOf(code);
    }
}

TEST_F(GameUtilScripts, ScreenshotsReachTheScriptAfterTheFrame)
{
    Engine::Screen::SetResolution(8, 6);
    auto host = Engine::GameObject::Create("Singleton")->AddComponent<GameUtil>();
    ASSERT_EQ(ErrorOf("shot = nil; GameUtil.CaptureScreen(function(t) shot = t end)"), "");
    EXPECT_TRUE(s.True("shot == nil"));
    Frame();
    EXPECT_TRUE(s.True("shot ~= nil"));
    auto texture = s.Eval<std::shared_ptr<Engine::Texture2D>>("shot");
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->width(), 8);
    EXPECT_EQ(texture->height(), 6);
    // A nil callback fails at delivery, in the frame, not in the script.
    EXPECT_EQ(ErrorOf("GameUtil.CaptureScreen(nil)"), "");
    Frame();
    EXPECT_FALSE(heard[Engine::LogType::Exception].empty() && heard[Engine::LogType::Error].empty());
}

TEST_F(GameUtilScripts, StrToJsonHandsOverPlainValuesAndCollections)
{
    EXPECT_TRUE(s.True("GameUtil.StrToJson('1.5') == 1.5"));
    EXPECT_TRUE(s.True("GameUtil.StrToJson('\"sea\"') == 'sea'"));
    EXPECT_TRUE(s.True("GameUtil.StrToJson('true') == true"));
    EXPECT_TRUE(s.True("GameUtil.StrToJson('null') == nil"));
    EXPECT_TRUE(s.True("tostring(GameUtil.StrToJson('9007199254740993')) == '9007199254740993'"));
    auto dictionary = s.Eval<std::shared_ptr<Dictionary_string_object>>("GameUtil.StrToJson('{\"a\": [1, 2]}')");
    ASSERT_TRUE(dictionary);
    EXPECT_EQ(std::get<std::shared_ptr<List_object>>(dictionary->items.at("a"))->items.size(), 2u);
    EXPECT_TRUE(s.True("type(GameUtil.StrToJson('[]')) == 'userdata'"));
    const std::string error = ErrorOf("GameUtil.StrToJson('{\"a\": }')");
    EXPECT_NE(error.find("invalid JSON at offset 6"), std::string::npos) << error;
    EXPECT_NE(ErrorOf("GameUtil.StrToJson(string.rep('[', 600))").find("nesting deeper than 512"), std::string::npos);
}

TEST_F(GameUtilScripts, RaycasterReadsAndWritesFromScripts)
{
    auto object = Engine::GameObject::Create("Hud");
    auto raycaster = object->AddComponent<Engine::UI::GraphicRaycaster>();
    UiElement("Spot", object, {0, 0, 4, 4});
    s.SetGlobal("rc", raycaster);
    EXPECT_TRUE(s.True("GameUtil.Raycaster == nil"));
    ASSERT_EQ(ErrorOf("GameUtil.Raycaster = rc"), "");
    EXPECT_EQ(GameUtil::Raycaster.lock(), raycaster);
    EXPECT_TRUE(s.True("GameUtil.Raycaster == rc"));
    EXPECT_TRUE(s.True("GameUtil.IsPointerOverUIObject(Vector2.New(1, 1))"));
    EXPECT_FALSE(s.True("GameUtil.IsPointerOverUIObject(Vector2.New(5, 1))"));
}

TEST_F(GameUtilScripts, EmitParamsLeavesTheScriptsValueAsItWas)
{
    auto system = Engine::GameObject::Create("Fx")->AddComponent<Engine::ParticleSystem>();
    Engine::ParticleSystem::EmitParams params;
    params.startSize = 9;
    s.SetGlobal("ps", system);
    s.SetGlobal("params", params);
    ASSERT_EQ(ErrorOf("GameUtil.EmitParams(ps, params, 2, 30, 0.5, 1, 2, 3, 4)"), "");
    const auto after = s.Eval<Engine::ParticleSystem::EmitParams>("params");
    EXPECT_EQ(after.startSize, 9);
    EXPECT_FALSE(after.startLifetime || after.rotation || after.position);
    ASSERT_EQ(system->emissions().size(), 1u);
    EXPECT_EQ(system->emissions()[0].count, 4);
    EXPECT_EQ(system->emissions()[0].params.position, (Engine::Vector3 {1, 2, 3}));

    system->SetScript([](const Engine::ParticleSystem::Emission&) { throw std::runtime_error("no particles left"); });
    EXPECT_NE(ErrorOf("GameUtil.EmitParams(ps, params, 2, 30, 0.5, 1, 2, 3, 4)").find("no particles left"),
        std::string::npos);
    EXPECT_NE(ErrorOf("GameUtil.EmitParams(nil, params, 2, 30, 0.5, 1, 2, 3, 4)").find("object reference is null"),
        std::string::npos);
}

TEST_F(GameUtilScripts, ShowPlatformListReachesTheSdk)
{
    auto ssk = Engine::GameObject::Create("Singleton")->AddComponent<Sharing::Sdk::Client::ShareClient>();
    s.SetGlobal("ssk", ssk);
    s.SetGlobal("content", std::make_shared<Sharing::Sdk::Client::ShareContent>());
    ASSERT_EQ(ErrorOf("GameUtil.ShowPlatformList(ssk, content)"), "");
    EXPECT_EQ(ssk->platformMenuRequests().size(), 1u);
}

TEST_F(GameUtilScripts, StubsAnswerTheirFixedResultsAndThereIsNoConstructor)
{
    const char* kCases[] = {
        "GameUtil.GetAssetBundleTag('any/path') == ''",
        "GameUtil.GetBuildSettingAsset() == nil",
        "GameUtil.Qor_NotificationIsOpen() == false",
        "GameUtil.Qor_RequestTracking() == false",
        "GameUtil.New == nil",
        "GameUtil.HavePackage('com.sea.game') == false",
        "type(GameUtil.GetetDeviceName()) == 'string'",
    };
    for (const char* code : kCases) {
        SCOPED_TRACE(code);
        EXPECT_TRUE(s.True(code));
    }
}

TEST_F(GameUtilScripts, AndroidCallsOffAndroidRaiseTheBridgesError)
{
    Engine::Application::SetPlatform(Engine::RuntimePlatform::WindowsPlayer);
    for (const char* code :
        {"GameUtil.GetCurrentActivity()", "GameUtil.GetetDeviceUID()", "GameUtil.installApk('a')"}) {
        SCOPED_TRACE(code);
        EXPECT_NE(ErrorOf(code).find(Engine::kNoAndroidBridge), std::string::npos) << ErrorOf(code);
    }
}

} // namespace
