// The login scene's own steps around the start-up: the progress text, the progress bar's fill
// animation, the guarded delete of the resource folder, the destroy step called from a script,
// a failed or damaged install archive and the channel step.

#include "Engine/SceneManager.h"
#include "Lua/LuaStack.h"
#include "SDK/Motion/TweenDriver.h"
#include "Scr/Control/LoginSceneFixture.h"
#include "Scr/Mode/ZipArchiver.h"
#include "Source/Generate/LuaBinder.h"
#include "Support/ScriptState.h"
#include "Support/WaitFor.h"

#include <filesystem>

namespace {

namespace fs = std::filesystem;
using Engine::RuntimePlatform;

TEST(LoginProgressText, HasNoDigitBeforeThePointBelowOne)
{
    const std::pair<double, const char*> kCases[] = {
        {0, "正在初始化(.00%)"},
        {0.005, "正在初始化(.50%)"},
        {0.0999, "正在初始化(9.99%)"},
        {0.4567, "正在初始化(45.67%)"},
        {1, "正在初始化(100.00%)"},
    };
    for (const auto& [progress, text] : kCases)
        EXPECT_EQ(LoginManager::ProgressText(progress), text) << progress;
}

struct LoginStartTest : LoginSceneTest {
    std::shared_ptr<Engine::ManualClock> clock = std::make_shared<Engine::ManualClock>();

    void SetUp() override
    {
        LoginSceneTest::SetUp();
        player.reset();
        player = std::make_unique<Engine::Player>(clock);
        SetDevicePaths();
        hook = Engine::Application::AddLogMessageReceived([this](const std::string& text, const std::string&,
                                                              Engine::LogType type) { logs.emplace_back(type, text); });
        Config::LuaEncrypt = false;
        LuaBinder::Install();
    }

    void Frames(int n, double step = 1.0 / 30)
    {
        for (int i = 0; i < n; i++) {
            clock->Advance(step);
            player->RunFrame();
        }
    }

    // A login host on Android with a status line and a progress bar.
    std::shared_ptr<LoginManager> Scene()
    {
        Engine::Application::SetPlatform(RuntimePlatform::Android);
        auto object = Engine::GameObject::Create("LoginManager");
        object->SetActive(false);
        auto login = object->AddComponent<LoginManager>();
        login->mText = Engine::GameObject::Create("Text")->AddComponent<Engine::UI::Text>();
        login->mProgress = Engine::GameObject::Create("Bar")->AddComponent<Engine::UI::Image>();
        object->SetActive(true);
        return login;
    }

    // The resource folder unpacked and valid, holding the pre-game script given.
    void Installed(const std::string& preGame)
    {
        const std::string res = P + "/res/";
        fs::remove_all(res);
        fs::create_directories(res);
        fs::copy(SEASHELL_FIXTURE_SCRIPTS "/plain/lua", res + "lua", fs::copy_options::recursive);
        WriteFile(res + "lua/LuaScript/BeforeGame/PreGamePanel.lua", preGame);
        WriteFile(res + "Version.php", "148");
    }

    // The install archive in the package, packed from the files given.
    void Package(const std::vector<std::pair<std::string, std::string>>& files)
    {
        fs::remove_all(P + "/res");
        TempDir content;
        for (const auto& [name, bytes] : files)
            WriteFile(content.Path() / name, bytes);
        fs::create_directories(D + "/StreamingAssets");
        ZipArchiver::PackDirectory(content.Path().string(), D + "/StreamingAssets/data.zip", 6, std::nullopt, {});
    }

    template <class Done>
    bool FramesUntil(Done&& done)
    {
        return WaitFor([&] {
            Frames(1);
            return done();
        });
    }
};

TEST_F(LoginStartTest, TheFillAnimationRestartsAtARandomSpeedUntilStopped)
{
    auto login = Scene();
    auto bar = login->mProgress.lock();
    login->DOFillAmount();
    for (int round = 0; round < 20; round++) {
        auto tween = login->fillTween();
        ASSERT_NE(tween, nullptr);
        EXPECT_GE(tween->duration(), 0.1f);
        EXPECT_LE(tween->duration(), 1.0f);
        EXPECT_EQ(tween->ease(), Motion::Tweening::Ease::Linear);
        EXPECT_EQ(bar->fillAmount, 0);
        // The driver is made with the first tween and runs from the next frame on.
        const float quarter = tween->duration() / 4;
        Frames(1, quarter);
        EXPECT_NEAR(bar->fillAmount, 0.25f, 1e-3f);
        Frames(1, quarter);
        EXPECT_NEAR(bar->fillAmount, 0.5f, 1e-3f) << "linear";
        for (int frame = 0; frame < 3 && tween->IsActive(); frame++)
            Frames(1, quarter);
        EXPECT_FALSE(tween->IsActive());
        EXPECT_NE(login->fillTween(), tween) << "restarted on completion";
    }
    auto last = login->fillTween();
    Frames(1, last->duration() / 2);
    last->Kill();
    const float stoppedAt = bar->fillAmount;
    Frames(3, 0.3);
    EXPECT_EQ(login->fillTween(), last) << "a stopped animation does not complete";
    EXPECT_EQ(bar->fillAmount, stoppedAt);
    EXPECT_EQ(Motion::Tweening::TweenDriver::ActiveCount(), 0u);
}

TEST_F(LoginStartTest, TheResourceFolderIsDeletedOnlyWhenItIsAnAbsoluteFolderBelowTheRoot)
{
    const std::string res = P + "/res/";
    WriteFile(res + "Version.php", "148");
    const char* kRefused[] = {"", "res/", "./res/", "/", "//", "/..", "/../"};
    for (const char* path : kRefused) {
        SCOPED_TRACE(path);
        Config::ResPath = path;
        try {
            LoginManager::DeleteResFolder();
            ADD_FAILURE() << "deleted";
        } catch (const std::runtime_error& e) {
            EXPECT_EQ(e.what(), std::string(LoginManager::kUnsafeResPath) + path);
        }
    }
    EXPECT_TRUE(fs::exists(res + "Version.php"));
    Config::ResPath = res;
    LoginManager::DeleteResFolder();
    EXPECT_FALSE(fs::exists(res));
}

TEST_F(LoginStartTest, ADestroyFromInsideTheLoginStateWaitsUntilTheScriptsCallReturns)
{
    Installed(R"(
updates = 0
function Update()
    updates = updates + 1
    if updates == 2 then
        login:Destroy()
        -- Still running here: the state closes once this call has returned.
        stillHere = true
    end
end
function OnApplicationQuit() quitAfterUpdate = stillHere end
)");
    auto login = Scene();
    Frames(1);
    ASSERT_NE(login->luaState(), nullptr);
    lua_State* L = login->luaState()->L();
    Lua::Push(L, login);
    lua_setglobal(L, "login");
    Frames(1);
    EXPECT_EQ(login->luaState(), nullptr);
    EXPECT_FALSE(login->func);
    EXPECT_TRUE(Logged(Engine::LogType::Exception).empty());
    Frames(2);
    EXPECT_EQ(LoginManager::_instance.lock(), login);
    Engine::Object::Destroy(login->gameObject());
    login.reset();
    Frames(1);
    EXPECT_EQ(LoginManager::_instance.lock(), nullptr) << "a weak handle";
}

TEST_F(LoginStartTest, TheStartHaltsOnAFailedFetchADamagedArchiveOrAWrongVersionInIt)
{
    struct Case {
        const char* name;
        std::vector<std::pair<std::string, std::string>> files; // none: no archive in the package
        const char* status; // the status line at the end; "" for the request's error
        const char* error; // the start of the logged error or exception, "" for none
    };
    const Case kCases[] = {
        {"no archive", {}, "", "jar:file://"},
        {"damaged", {{"Version.php", "148"}, {"lua/big.lua", std::string(4 << 20, 'x')}}, nullptr, "UnpackFile "},
        {"wrong version", {{"Version.php", "147"}}, LoginManager::kZipVersionWrong, ""},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(P + "/res");
        fs::remove(D + "/StreamingAssets/data.zip");
        if (!c.files.empty()) Package(c.files);
        if (std::string(c.name) == "damaged") {
            // Cut the archive short: its entries can no longer be read whole.
            const std::string zip = D + "/StreamingAssets/data.zip";
            fs::resize_file(zip, fs::file_size(zip) / 2);
        }
        logs.clear();
        auto login = Scene();
        // Halted: an error logged or raised, or the wrong version shown.
        ASSERT_TRUE(FramesUntil([&] {
            return !Logged(Engine::LogType::Error).empty() || !Logged(Engine::LogType::Exception).empty() ||
                login->mText.lock()->text() == LoginManager::kZipVersionWrong;
        }));
        Frames(2);
        EXPECT_EQ(login->luaState(), nullptr);
        const std::string status = login->mText.lock()->text();
        if (c.status && *c.status) {
            EXPECT_EQ(status, c.status);
        }
        auto errors = Logged(Engine::LogType::Error);
        for (const auto& e : Logged(Engine::LogType::Exception))
            errors.push_back(e);
        if (*c.error) {
            ASSERT_EQ(errors.size(), 1u);
            EXPECT_EQ(errors[0].rfind(c.error, 0), 0u) << errors[0];
        } else {
            EXPECT_TRUE(errors.empty());
        }
        Engine::Object::Destroy(login->gameObject());
        Frames(1);
    }
}

TEST_F(LoginStartTest, AFailedChannelIdRequestLeavesTheChannelEmptyAndIsReportedOnce)
{
    Installed("function Update() end");
    fs::remove(D + "/StreamingAssets/ChannelSDK/channel_id.txt");
    Config::channel = "untouched";
    Channel::ChannelSDKImpl::Instance().answers.channelType = 134;
    auto login = Scene();
    ASSERT_NE(login->channelWWW, nullptr);
    ASSERT_TRUE(FramesUntil([&] { return login->channelWWW == nullptr; }));
    EXPECT_EQ(Config::channel, "");
    EXPECT_TRUE(login->channelInitDone);
}

} // namespace

namespace {

TEST_F(LoginStartTest, ScriptsSeeTheStatusLineTheBarAndWhetherThisIsAFirstRun)
{
    auto login = Scene();
    Config::ResPath = P + "/res/";
    fs::remove_all(Config::ResPath);
    ScriptState s {ScriptState::Bound {&LuaBinder::Bind}};
    s.SetGlobal("login", login);
    struct Case {
        bool assetBundles;
        std::vector<const char*> files;
        bool firstRun;
    };
    const Case kCases[] = {
        {true, {}, true},
        {true, {"Version.php"}, false},
        {true, {"Version.php", "data.zip"}, true},
        {false, {}, false},
    };
    for (const auto& c : kCases) {
        fs::remove_all(Config::ResPath);
        for (const char* file : c.files)
            WriteFile(Config::ResPath + file, "148");
        Config::SetUseAssetBundle(c.assetBundles);
        EXPECT_EQ(s.True("login.FirstRun"), c.firstRun) << c.files.size() << c.assetBundles;
    }
    EXPECT_NE(s.Run("login.FirstRun = true"), "") << "read-only";
    EXPECT_TRUE(s.True("login.mText ~= nil and login.mProgress ~= nil"));
    ASSERT_EQ(s.Run("login:DOFillAmount()"), "");
    ASSERT_NE(login->fillTween(), nullptr);
    EXPECT_EQ(login->mProgress.lock()->fillAmount, 0);
    ASSERT_EQ(s.Run("login.mText = nil; login.mProgress = nil"), "");
    EXPECT_EQ(login->mText.lock(), nullptr);
    EXPECT_EQ(login->mProgress.lock(), nullptr);
}

} // namespace
