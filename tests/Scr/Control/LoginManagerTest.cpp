#include "Scr/Control/LoginSceneFixture.h"

#include "Engine/SleepTimeout.h"
#include "Misc/LuaResLoader.h"
#include "Source/Generate/LuaBinder.h"
#include "Support/ScriptState.h"
#include "Support/WaitFor.h"

#include <optional>

namespace {

using Engine::RuntimePlatform;

// What one platform row of the settings step writes.
struct PathRow {
    const char* name;
    RuntimePlatform platform;
    bool useAssetBundle;
    std::string res, exRes, data, streaming, exResOff, streamingExOff;
    bool debuggerOff;
    bool plainScriptsMeanBeta;
    const char* urlFolder;
    bool resUrlOnly;
};

std::vector<PathRow> Rows(const LoginSceneTest& t)
{
    const std::string& P = t.P;
    const std::string& D = t.D;
    const std::string& A = t.A;
    const std::string G = t.C + "/GameInfo";
    return {
        {"Android", RuntimePlatform::Android, false, P + "/res/", P + "/exres/", P + "/data/",
            "jar:file://" + D + "!/assets/", P + "/res/exres/", "jar:file://" + D + "!/assets/exres/", true, false,
            "Android_v2/", false},
        {"iOS", RuntimePlatform::IPhonePlayer, false, P + "/res/", P + "/exres/", P + "/data/", D + "/Raw/",
            P + "/res/exres/", D + "/Raw/exres/", true, false, "IOS_v2/", false},
        {"Windows player", RuntimePlatform::WindowsPlayer, false, A + "/res/", A + "/exres/", A + "/data/",
            D + "/StreamingAssets/", A + "/res/exres/", D + "/StreamingAssets/exres/", true, true, "Window_v2/", false},
        {"Windows editor, bundles", RuntimePlatform::WindowsEditor, true, G + "/res/", G + "/exres/", G + "/data/",
            D + "/StreamingAssets/", G + "/res/exres/", D + "/StreamingAssets/exres/", false, true, "Window_v2/", true},
        {"macOS editor, bundles", RuntimePlatform::OSXEditor, true, G + "/res/", G + "/exres/", G + "/data/",
            D + "/StreamingAssets/", G + "/res/exres/", D + "/StreamingAssets/exres/", false, true, "Window_v2/", true},
        {"Windows editor, no bundles", RuntimePlatform::WindowsEditor, false, "Assets/Res/", "Assets/Res/ExRes/",
            G + "/data/", D + "/StreamingAssets/", "Assets/Res/ExRes/", D + "/StreamingAssets/exres/", false, true,
            "Window_v2/", true},
    };
}

TEST_F(LoginSceneTest, StoragePathsAndAddressesForEveryPlatformRow)
{
    const std::optional<std::string> kBeta[] = {"1", "1\n", "0", std::nullopt};
    for (const auto& row : Rows(*this)) {
        for (bool useExRes : {true, false}) {
            for (bool luaEncrypt : {true, false}) {
                for (const auto& beta : kBeta) {
                    SCOPED_TRACE(std::string(row.name) + (useExRes ? ", exres" : ", no exres") +
                        (luaEncrypt ? ", scrambled" : ", plain") + ", beta " + (beta ? "\"" + *beta + "\"" : "absent"));
                    ResetConfig();
                    Config::UseExRes = useExRes;
                    Config::LuaEncrypt = luaEncrypt;
                    std::filesystem::remove(row.data + "beta");
                    if (beta) WriteFile(row.data + "beta", *beta);
                    Wake(row.platform, row.useAssetBundle);

                    const bool editor =
                        row.platform == RuntimePlatform::WindowsEditor || row.platform == RuntimePlatform::OSXEditor;
                    EXPECT_EQ(Config::GetUseAssetBundle(), editor ? row.useAssetBundle : true);
                    EXPECT_EQ(Config::ResPath, row.res);
                    EXPECT_EQ(Config::ExResPath, useExRes ? row.exRes : row.exResOff);
                    EXPECT_EQ(Config::DataPath, row.data);
                    EXPECT_EQ(Config::StreamingAssetsPath, row.streaming);
                    EXPECT_EQ(Config::StreamingExAssetsPath, useExRes ? "untouched" : row.streamingExOff);
                    const bool localNet = beta ? *beta == "1" : row.plainScriptsMeanBeta && !luaEncrypt;
                    EXPECT_EQ(Config::LocalNet, localNet);
                    const auto& s = BuildSetting::settings;
                    EXPECT_EQ(Config::ResUrl,
                        s.resServerUrl + (localNet ? "/ab/Kvr2018.4.23-Beta/" : "/ab/Kvr2018.4.23/") + row.urlFolder);
                    EXPECT_EQ(Config::ExResUrl,
                        row.resUrlOnly
                            ? "untouched"
                            : s.cdnServerUrl + (localNet ? "/KVRExRes/Beta2018.4.23/" : "/KVRExRes/Release2018.4.23/") +
                                row.urlFolder);
                    EXPECT_EQ(Config::VersionZipUrl,
                        row.resUrlOnly ? "untouched"
                                       : s.cdnServerUrl +
                                (localNet ? "/ResVersion/Kvr2018.4.23-Beta/" : "/ResVersion/Kvr2018.4.23/") +
                                row.urlFolder);
                    EXPECT_EQ(LuaConst::luaResDir, row.res + "lua");
                    EXPECT_EQ(LuaConst::openLuaDebugger, !row.debuggerOff);
                }
            }
        }
    }
    EXPECT_TRUE(Logged(Engine::LogType::Exception).empty());
}

// The host's own creation steps, reached as the host base reaches them.
struct LoginHost : LoginManager {
    using LoginManager::InitLoader;
};

TEST_F(LoginSceneTest, TheHostWakesWithoutAStateAndLoadsScriptsWithTheShellsLoader)
{
    auto login = Wake(RuntimePlatform::Android);
    EXPECT_EQ(LoginManager::_instance.lock(), login);
    EXPECT_EQ(login->luaState(), nullptr);
    EXPECT_FALSE(login->func);
    auto loader = LoginHost().InitLoader();
    EXPECT_NE(dynamic_cast<LuaResLoader*>(loader.get()), nullptr);
}

TEST_F(LoginSceneTest, ReloadingTheWindowsPlayersSceneKeepsItsLockedFolder)
{
    Wake(RuntimePlatform::WindowsPlayer);
    const std::string first = Config::ResPath;
    logs.clear();
    Wake(RuntimePlatform::WindowsPlayer);
    EXPECT_EQ(Config::ResPath, first);
    EXPECT_EQ(Logged(Engine::LogType::Log), std::vector<std::string> {"resTempFS != null! "});
}

TEST_F(LoginSceneTest, ScriptsReadAndWriteTheHostsFields)
{
    Channel::ChannelSDKImpl::Instance().answers.channelType = 134;
    auto scaler = Engine::GameObject::Create("Canvas")->AddComponent<Engine::UI::CanvasScaler>();
    auto login = Wake(RuntimePlatform::Android, false, scaler);
    ScriptState s {ScriptState::Bound {&LuaBinder::Bind}};
    s.SetGlobal("login", login);
    EXPECT_TRUE(s.True("login.UseAssetBundle == false"));
    EXPECT_TRUE(s.True("login.mCanvasScaler ~= nil and login.channelWWW ~= nil"));
    ASSERT_EQ(s.Run("login.UseAssetBundle = true; login.channelWWW = nil; login.mCanvasScaler = nil"), "");
    EXPECT_TRUE(login->UseAssetBundle);
    EXPECT_EQ(login->channelWWW, nullptr);
    EXPECT_EQ(login->mCanvasScaler.lock(), nullptr);
    EXPECT_TRUE(s.True("login == login and tostring(login):find('LoginManager') ~= nil"));
}

TEST_F(LoginSceneTest, TheLinuxEditorStopsAfterTheAssetBundleMode)
{
    for (bool useAssetBundle : {true, false}) {
        SCOPED_TRACE(useAssetBundle);
        ResetConfig();
        logs.clear();
        WriteFile(C + "/GameInfo/data/beta", "1");
        Wake(RuntimePlatform::LinuxEditor, useAssetBundle);
        EXPECT_EQ(Logged(Engine::LogType::Exception), std::vector<std::string> {LoginManager::kNoPlatform});
        EXPECT_EQ(Config::GetUseAssetBundle(), useAssetBundle);
        EXPECT_EQ(Engine::Screen::sleepTimeout(), Engine::SleepTimeout::NeverSleep);
        for (const std::string* field : {&Config::ResPath, &Config::ExResPath, &Config::DataPath,
                 &Config::StreamingAssetsPath, &Config::ResUrl, &LuaConst::luaResDir})
            EXPECT_EQ(*field, "untouched");
        EXPECT_FALSE(Config::LocalNet);
    }
}

TEST_F(LoginSceneTest, TheCanvasMatchesHeightOnlyAboveTheReferenceAspect)
{
    struct Case {
        int width, height;
        float match;
    };
    const Case kCases[] = {{1775, 1000, 0}, {1776, 1000, 1}, {1136, 640, 0}, {2436, 1125, 1}, {640, 1136, 0}};
    auto scaler = Engine::GameObject::Create("Canvas")->AddComponent<Engine::UI::CanvasScaler>();
    for (const auto& c : kCases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        scaler->matchWidthOrHeight = 0.5f;
        Engine::Screen::SetResolution(c.width, c.height);
        Wake(RuntimePlatform::Android, false, scaler);
        EXPECT_EQ(scaler->matchWidthOrHeight, c.match);
    }
}

TEST_F(LoginSceneTest, LanguageFileIsTakenWholeAndUnreadableFilesLeaveTheSettings)
{
    WriteFile(P + "/data/Lan", "Ar\n");
    Wake(RuntimePlatform::Android);
    EXPECT_EQ(Config::Lan, "Ar\n");

    std::filesystem::remove(P + "/data/Lan");
    std::filesystem::remove(P + "/data/beta");
    std::filesystem::create_directories(P + "/data/Lan");
    std::filesystem::create_directories(P + "/data/beta");
    ResetConfig();
    Config::LocalNet = true;
    Config::Lan = "En";
    logs.clear();
    Wake(RuntimePlatform::Android);
    EXPECT_TRUE(Config::LocalNet);
    EXPECT_EQ(Config::Lan, "En");
    EXPECT_EQ(Logged(Engine::LogType::Warning).size(), 2u);
    std::filesystem::remove_all(P + "/data/Lan");
    std::filesystem::remove_all(P + "/data/beta");
}

TEST_F(LoginSceneTest, TheChannelIdIsRequestedOnlyForItsChannelType)
{
    WriteFile(D + "/StreamingAssets/ChannelSDK/channel_id.txt", "9001");
    struct Case {
        int32_t channelType;
        bool requested;
    };
    const Case kCases[] = {{134, true}, {0, false}, {5, false}, {153, false}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.channelType);
        Channel::ChannelSDKImpl::Instance().answers.channelType = c.channelType;
        auto login = Wake(RuntimePlatform::Android);
        if (!c.requested) {
            EXPECT_EQ(login->channelWWW, nullptr);
            continue;
        }
        ASSERT_NE(login->channelWWW, nullptr);
        EXPECT_EQ(login->channelWWW->url(), "jar:file://" + D + "!/assets/ChannelSDK/channel_id.txt");
        ASSERT_TRUE(WaitFor([&] { return login->channelWWW->isDone(); }));
        EXPECT_EQ(login->channelWWW->error(), "");
        EXPECT_EQ(login->channelWWW->downloadHandler()->text(), "9001");
    }
}

} // namespace
