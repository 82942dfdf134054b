// The whole start-up as the player runs it, from scene 0 to the first frame of the main scene,
// on the windows and android rows over a temporary persistent folder: the install archive is a
// real data.zip of the fixture scripts with the version files, read from the streaming assets.

#include "App/Scenes.h"
#include "App/TerminalProgress.h"
#include "Engine/Debug.h"
#include "Engine/SceneManager.h"
#include "Engine/UI/Text.h"
#include "Scr/Control/LoginSceneFixture.h"
#include "Scr/Control/LuaManager.h"
#include "Scr/Mode/AsyncArgs.h"
#include "Scr/Mode/ZipArchiver.h"
#include "Source/Generate/LuaBinder.h"
#include "Support/HttpServer.h"
#include "Support/PoolGate.h"
#include "Support/ZipTools.h"
#include "Support/WaitFor.h"

#include <filesystem>
#include <random>
#include <regex>
#include <sstream>
#include <thread>

namespace {

namespace fs = std::filesystem;
using Engine::RuntimePlatform;

constexpr const char* kPreGame = R"(
local marker = io.open(Config.ResPath .. "pregame.txt", "w")
marker:write("started")
marker:close()
updates = 0
function Update()
    updates = updates + 1
    if updates == 2 then Engine.SceneManagement.SceneManager.LoadSceneAsync(2) end
end
)";
constexpr const char* kFirstProgress = "正在初始化(.00%)";
constexpr const char* kLastProgress = "正在初始化(100.00%)";
constexpr int kMaxFrames = 100000;

// The resource folder as the install archive holds it, packed once per test process: the
// fixture scripts, a pre-game script that goes on to the main scene, the version files and a
// few blocks of data so that the unpack reports progress more than once.
const fs::path& Archive()
{
    static TempDir dir;
    static const fs::path zip = [] {
        const fs::path content = dir.Path() / "content";
        fs::create_directories(content);
        fs::copy(SEASHELL_FIXTURE_SCRIPTS "/plain/lua", content / "lua", fs::copy_options::recursive);
        WriteFile(content / "lua/LuaScript/BeforeGame/PreGamePanel.lua", kPreGame);
        WriteFile(content / "Version.php", "148");
        WriteFile(content / "ResVersion.php", "7");
        std::mt19937 random(16);
        std::string blocks(3 << 20, '\0');
        for (char& c : blocks)
            c = char(random());
        WriteFile(content / "bundles/sea.ab", blocks);
        const fs::path out = dir.Path() / "data.zip";
        ZipArchiver::PackDirectory(content.string(), out.string(), ZipArchiver::kDefaultLevel, std::nullopt, {});
        return out;
    }();
    return zip;
}

// An install archive whose Version.php unpacks before an entry that cannot be read: its
// compression method is one no reader knows.
std::string DamagedArchive(const fs::path& dir)
{
    const fs::path zip = dir / "damaged.zip";
    const std::string broken = "bundles/sea.ab";
    WriteRawZip(zip, {{"Version.php", "148"}, {broken, ScriptText(1 << 20, 3)}});
    std::string bytes = ReadFile(zip);
    for (size_t at = bytes.find(broken); at != std::string::npos; at = bytes.find(broken, at + 1)) {
        if (at >= 30 && bytes.compare(at - 30, 4, "PK\x03\x04") == 0) bytes[at - 30 + 8] = 99;
        if (at >= 46 && bytes.compare(at - 46, 4, "PK\x01\x02") == 0) bytes[at - 46 + 10] = 99;
    }
    WriteFile(zip, bytes);
    return zip.string();
}

struct StartUpTest : LoginSceneTest {
    std::shared_ptr<Engine::ManualClock> clock = std::make_shared<Engine::ManualClock>();
    // The game's web service, which takes the error reports.
    HttpServer web;
    // The status line's texts in the order shown, each once per change.
    std::vector<std::string> texts;
    // What the login scene drew on the terminal.
    std::ostringstream terminal;

    void SetUp() override
    {
        LoginSceneTest::SetUp();
        Config::LuaEncrypt = false;
        BuildSetting::settings.webServiceUrl = web.base();
    }

    void TearDown() override
    {
        ResetReports();
        LoginSceneTest::TearDown();
    }

    std::string ResFolder(RuntimePlatform platform) const
    {
        return platform == RuntimePlatform::Android ? P + "/res/" : A + "/res/";
    }
    std::string ExResFolder(RuntimePlatform platform) const
    {
        return platform == RuntimePlatform::Android ? P + "/exres/" : A + "/exres/";
    }

    // A fresh install on the platform: nothing unpacked yet, the archive in the package.
    void Install(RuntimePlatform platform)
    {
        for (const auto& folder : {ResFolder(platform), ExResFolder(platform)})
            fs::remove_all(folder);
        fs::create_directories(D + "/StreamingAssets");
        fs::copy_file(Archive(), D + "/StreamingAssets/data.zip", fs::copy_options::overwrite_existing);
    }

    // The pre-game script leaves a mark in the resource folder when it starts.
    bool PreGameRan(RuntimePlatform platform) const { return fs::exists(ResFolder(platform) + "pregame.txt"); }

    // A new run of the app from scene 0 on the platform.
    void Boot(RuntimePlatform platform)
    {
        fs::remove(ResFolder(platform) + "pregame.txt");
        player.reset();
        player = std::make_unique<Engine::Player>(clock);
        SetDevicePaths();
        Engine::Application::AddLogMessageReceived([this](const std::string& text, const std::string&,
                                                       Engine::LogType type) { logs.emplace_back(type, text); });
        LuaManager::IsInit = false;
        LuaManager::functionsToRunInMainThread.clear();
        LuaManager::mLuaFunctionList = std::make_shared<LuaManager::FunctionList>();
        LuaBinder::Install();
        Engine::Application::SetPlatform(platform);
        RegisterScenes();
        texts.clear();
        logs.clear();
        Engine::SceneManager::LoadScene(0);
    }

    void Frame()
    {
        clock->Advance(1.0 / 30);
        player->RunFrame();
        auto object = Engine::GameObject::Find("Text");
        auto status = object ? object->GetComponent<Engine::UI::Text>() : nullptr;
        if (status && !status->text().empty() && (texts.empty() || texts.back() != status->text()))
            texts.push_back(status->text());
    }

    // Frames until `done`; false when it never came.
    template <class Done>
    bool RunUntil(Done&& done)
    {
        for (int frame = 0; frame < kMaxFrames; frame++) {
            Frame();
            if (done()) return true;
            std::this_thread::yield();
        }
        return false;
    }

    bool RunToMainScene()
    {
        return RunUntil([] { return Engine::SceneManager::GetActiveScene().buildIndex == 2 && LuaManager::IsInit; });
    }

    static std::shared_ptr<LoginManager> Login() { return LoginManager::_instance.lock(); }
    static std::shared_ptr<AsyncArgs> Job()
    {
        auto login = Login();
        return login ? login->mAssetsAsyncArgs : nullptr;
    }

    bool Logged(const std::string& text) const
    {
        for (const auto& [type, line] : logs)
            if (line == text) return true;
        return false;
    }

    // Runs a first start whose unpack is held until its first progress text is shown.
    void FirstStart(RuntimePlatform platform)
    {
        {
            PoolGate gate;
            Boot(platform);
            ASSERT_TRUE(RunUntil([&] { return Job() && !texts.empty(); }));
            EXPECT_EQ(texts.front(), kFirstProgress);
            terminal.str("");
            Engine::GameObject::Find("TerminalProgress")->GetComponent<TerminalProgress>()->out = &terminal;
        }
        ASSERT_TRUE(RunToMainScene());
    }

    void ExpectInstalled(RuntimePlatform platform)
    {
        const std::string res = ResFolder(platform);
        EXPECT_EQ(ReadFile(res + "Version.php"), "148");
        EXPECT_TRUE(fs::exists(res + "lua/LuaScript/BeforeGame/PreGamePanel.lua"));
        EXPECT_FALSE(fs::exists(res + "data.zip"));
        EXPECT_TRUE(PreGameRan(platform));
    }

    // Every status text of an unpack: from .00 to 100.00, never with a digit before the point
    // below 1.
    void ExpectProgressTexts()
    {
        ASSERT_FALSE(texts.empty());
        EXPECT_EQ(texts.front(), kFirstProgress);
        EXPECT_EQ(texts.back(), kLastProgress);
        const std::regex shape(R"(正在初始化\((\.\d\d|[1-9]\d*\.\d\d)%\))");
        for (const auto& text : texts)
            EXPECT_TRUE(std::regex_match(text, shape)) << text;
    }
};

const RuntimePlatform kRows[] = {RuntimePlatform::WindowsPlayer, RuntimePlatform::Android};

TEST_F(StartUpTest, FirstRunUnpacksWithItsProgressAndSecondRunGoesStraightOn)
{
    for (RuntimePlatform platform : kRows) {
        SCOPED_TRACE(int(platform));
        Install(platform);
        FirstStart(platform);
        ExpectProgressTexts();
        ExpectInstalled(platform);
        EXPECT_EQ(Config::ResPath, ResFolder(platform));
        const std::string drawn = terminal.str();
        const std::string end = "\r" + TerminalProgress::Line(1, kLastProgress) + "\n";
        EXPECT_TRUE(drawn.ends_with(end)) << drawn;

        Boot(platform);
        ASSERT_TRUE(RunToMainScene());
        EXPECT_TRUE(texts.empty()) << texts.front();
        EXPECT_TRUE(PreGameRan(platform));
    }
}

struct FoundCase {
    const char* name;
    std::vector<std::pair<const char*, const char*>> res; // files in the resource folder at start
    bool exres; // the extra-resource folder exists
    const char* savedResVersion; // ResVersion.php in exres/ afterwards, "" for none
    const char* logged; // a log line of the start, "" for none
};

TEST_F(StartUpTest, ResourcesOfAnotherVersionOrAnInterruptedUnpackAreReplaced)
{
    const FoundCase kCases[] = {
        {"other version", {{"Version.php", "147"}, {"ResVersion.php", "6"}, {"stale.txt", "x"}}, true, "6",
            "Version Invalid!!!! Delete  Version.php!!147|148"},
        {"other version, no exres", {{"Version.php", "147"}, {"ResVersion.php", "6"}, {"stale.txt", "x"}}, false, "",
            "Version Invalid!!!! Delete  Version.php!!147|148"},
        {"line break after the version", {{"Version.php", "148\n"}, {"stale.txt", "x"}}, true, "", ""},
        {"interrupted unpack", {{"Version.php", "148"}, {"data.zip", "partial"}, {"stale.txt", "x"}}, true, "", ""},
    };
    for (RuntimePlatform platform : kRows) {
        for (const auto& c : kCases) {
            SCOPED_TRACE(std::string(c.name) + " on " + std::to_string(int(platform)));
            Install(platform);
            for (const auto& [name, text] : c.res)
                WriteFile(ResFolder(platform) + name, text);
            if (c.exres) fs::create_directories(ExResFolder(platform));
            FirstStart(platform);
            ExpectProgressTexts();
            ExpectInstalled(platform);
            EXPECT_FALSE(fs::exists(ResFolder(platform) + "stale.txt"));
            const std::string saved = ExResFolder(platform) + "ResVersion.php";
            EXPECT_EQ(fs::exists(saved) ? ReadFile(saved) : "", c.savedResVersion);
            if (*c.logged) {
                EXPECT_TRUE(Logged(c.logged));
            }
        }
    }
}

TEST_F(StartUpTest, AReloadDuringTheUnpackCancelsTheJobBeforeItStartsAgain)
{
    // The scene reloaded by a script or the engine, or by the log step after an error while the
    // resource folder holds a Version.php.
    const std::pair<const char*, bool> kCauses[] = {{"scene load", false}, {"logged error", true}};
    for (RuntimePlatform platform : kRows) {
        for (const auto& [cause, byError] : kCauses) {
            SCOPED_TRACE(std::string(cause) + " on " + std::to_string(int(platform)));
            ResetReports();
            Install(platform);
            std::shared_ptr<AsyncArgs> first;
            {
                PoolGate gate;
                Boot(platform);
                ASSERT_TRUE(RunUntil([&] { return Job() != nullptr; }));
                first = Job();
                // The reload waits for the job to stop; it can run only once the gate opens.
                std::jthread opener([&] {
                    WaitFor([&] { return first->CancelRequested(); });
                    gate.Open();
                });
                if (byError) {
                    WriteFile(ResFolder(platform) + "Version.php", "148");
                    Engine::Debug::LogError("the sea is rough");
                    EXPECT_TRUE(first->CancelRequested());
                } else {
                    Engine::SceneManager::LoadSceneAsync(1);
                }
                Frame();
            }
            EXPECT_EQ(first->GetError(), std::optional<std::string>(AsyncArgs::kCancelled));
            EXPECT_FALSE(first->GetIsDone());
            ASSERT_TRUE(RunToMainScene());
            ExpectInstalled(platform);
        }
    }
}

TEST_F(StartUpTest, ADamagedArchiveReloadsTheSceneOnceThenShowsItsError)
{
    TempDir dir;
    const std::string damaged = DamagedArchive(dir.Path());
    for (RuntimePlatform platform : kRows) {
        SCOPED_TRACE(int(platform));
        ResetReports();
        Install(platform);
        fs::copy_file(damaged, D + "/StreamingAssets/data.zip", fs::copy_options::overwrite_existing);
        Boot(platform);
        int logins = 0;
        std::weak_ptr<LoginManager> seen;
        auto reloads = [&] {
            if (Login() != seen.lock()) logins++;
            seen = Login();
            return logins;
        };
        ASSERT_TRUE(RunUntil([&] {
            reloads();
            return !texts.empty() && texts.back().starts_with(LoginManager::kUnpackFailed);
        }));
        for (int frame = 0; frame < 60; frame++) {
            Frame();
            reloads();
        }
        EXPECT_EQ(logins, 2) << "one reload";
        EXPECT_EQ(Engine::SceneManager::GetActiveScene().buildIndex, 1);
        const std::string shown = texts.back();
        EXPECT_EQ(
            shown.rfind(std::string(LoginManager::kUnpackFailed) + ResFolder(platform) + " UnpackFile fail!\n", 0), 0u)
            << shown;
        EXPECT_FALSE(fs::exists(ResFolder(platform) + "Version.php"));
        EXPECT_FALSE(PreGameRan(platform));
    }
}

TEST_F(StartUpTest, TheEditorWithoutBundlesGoesToTheMainSceneWithoutALoginState)
{
    fs::create_directories(C + "/Assets/Res");
    fs::copy(SEASHELL_FIXTURE_SCRIPTS "/plain/lua", C + "/Assets/Res/lua", fs::copy_options::recursive);
    fs::remove(D + "/StreamingAssets/data.zip");
    Boot(RuntimePlatform::WindowsEditor);
    ASSERT_TRUE(RunToMainScene());
    EXPECT_FALSE(Config::GetUseAssetBundle());
    EXPECT_EQ(Config::ResPath, "Assets/Res/");
    EXPECT_TRUE(texts.empty());
    EXPECT_FALSE(fs::exists(C + "/Assets/Res/pregame.txt"));
    EXPECT_NE(Engine::GameObject::Find("Singleton"), nullptr);
}

} // namespace
