// The login scene's error handling against a loopback web service: what the log step does with
// each kind of message, the report budget, the machine description, and the notice page.

#include "Engine/Android/AndroidJava.h"
#include "Engine/Debug.h"
#include "Engine/SceneManager.h"
#include "Engine/SystemInfo.h"
#include "Engine/UI/Text.h"
#include "Lua/LuaStack.h"
#include "Scr/Control/LoginSceneFixture.h"
#include "Source/Generate/LuaBinder.h"
#include "Support/HttpServer.h"
#include "Support/ScriptState.h"
#include "Support/WaitFor.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>

namespace {

using Engine::LogType;
using Engine::RuntimePlatform;

// A login host whose Lua state a test can build, as the start-up builds it.
class StatefulLogin : public SettingsStepLogin {
public:
    void BuildLoginState() { Init(); }
    Lua::LuaState* state() const { return luaState(); }
};

// A form body's field, decoded.
std::string FormField(const std::string& body, const std::string& name)
{
    std::istringstream fields(body);
    std::string field;
    while (std::getline(fields, field, '&')) {
        if (field.rfind(name + "=", 0) != 0) continue;
        std::string value;
        for (size_t i = name.size() + 1; i < field.size(); i++) {
            if (field[i] == '%' && i + 2 < field.size()) {
                value += char(std::stoi(field.substr(i + 1, 2), nullptr, 16));
                i += 2;
            } else {
                value += field[i] == '+' ? ' ' : field[i];
            }
        }
        return value;
    }
    return "<none>";
}

struct LoginReportTest : LoginSceneTest {
    HttpServer web;
    int sceneLoads = 0;
    int sentinels = 0;
    // Reports already looked at by Reported.
    size_t seenReports = 0;

    void SetUp() override
    {
        LoginSceneTest::SetUp();
        BuildSetting::settings.webServiceUrl = web.base();
        ResetReports();
        Engine::SystemInfo::SetDeviceName("seashell-test-device");
        Engine::SceneManager::Register(1, "Login", [this] { sceneLoads++; });
    }

    void TearDown() override
    {
        ResetReports();
        LoginSceneTest::TearDown();
    }

    std::shared_ptr<StatefulLogin> WakeStateful(RuntimePlatform platform, const char* script)
    {
        Engine::Application::SetPlatform(platform);
        auto object = Engine::GameObject::Create("LoginManager");
        auto login = object->AddComponent<StatefulLogin>();
        if (script) {
            Config::LuaEncrypt = false;
            LuaConst::luaResDir = SEASHELL_FIXTURE_SCRIPTS "/plain/lua";
            LuaBinder::Install();
            login->BuildLoginState();
            login->state()->DoString(script);
        }
        return login;
    }

    void Frames(int n)
    {
        for (int i = 0; i < n; i++)
            player->RunFrame();
    }

    std::string VersionFile() const { return Config::ResPath + "Version.php"; }

    // The error texts reported since the last call, without their machine description and in
    // order of text (reports travel side by side). It waits for `expected` reports and for a fresh
    // text sent now: every report sent before this call has arrived by then.
    std::vector<std::string> Reported(size_t expected)
    {
        const std::string sentinel = "sentinel " + std::to_string(++sentinels);
        const int32_t count = LoginManager::count;
        auto logs = LoginManager::logs;
        LoginManager::count = 0;
        LoginManager::logs.clear();
        LoginManager::UpdateError(sentinel, "");
        LoginManager::count = count;
        LoginManager::logs = logs;
        std::vector<std::string> texts;
        bool sentinelSeen = false;
        EXPECT_TRUE(WaitFor([&] {
            texts.clear();
            sentinelSeen = false;
            const auto requests = web.requests("/game/errorCollect2.php");
            for (size_t i = seenReports; i < requests.size(); i++) {
                const std::string info = FormField(requests[i].body, "errorInfo");
                const std::string& machine = LoginManager::MachineInfo();
                EXPECT_EQ(info.rfind(machine, 0), 0u) << info;
                const std::string text = info.substr(std::min(machine.size(), info.size()));
                if (text.rfind("sentinel ", 0) == 0)
                    sentinelSeen = true;
                else
                    texts.push_back(text);
            }
            if (!sentinelSeen || texts.size() < expected) return false;
            seenReports = requests.size();
            return true;
        }));
        std::sort(texts.begin(), texts.end());
        return texts;
    }
};

// How the login state stands when the error is logged.
enum class LoginState { None, WithAppearError, WithFailingAppearError, WithoutAppearError };

struct LogStepCase {
    const char* name;
    RuntimePlatform platform; // Android: asset bundles on; the editor: off
    LogType type;
    bool version;
    LoginState state;
    bool reloadSpent;
    const char* reported; // the text sent after the machine description; null: nothing
    bool versionDeleted;
    int appearErrorCalls;
    int reloads;
};

const char* const kAppearError =
    "appeared = 0\nfunction AppearError(...) appeared = appeared + 1 + select('#', ...) end";
const char* const kNoAppearError = "appeared = 0";
const char* const kFailingAppearError =
    "appeared = 0\nfunction AppearError() appeared = appeared + 1; error('the handler broke') end";

const LogStepCase kLogStepCases[] = {
    {"bundles off", RuntimePlatform::WindowsEditor, LogType::Error, true, LoginState::None, false, nullptr, false, 0,
        0},
    {"a warning", RuntimePlatform::Android, LogType::Warning, true, LoginState::None, false, nullptr, false, 0, 0},
    {"an assertion", RuntimePlatform::Android, LogType::Assert, true, LoginState::None, false, nullptr, false, 0, 0},
    {"a plain message", RuntimePlatform::Android, LogType::Log, true, LoginState::None, false, nullptr, false, 0, 0},
    {"no Version.php", RuntimePlatform::Android, LogType::Error, false, LoginState::WithAppearError, false,
        "boom\nstack", false, 0, 0},
    {"the scripts handle it", RuntimePlatform::Android, LogType::Exception, true, LoginState::WithAppearError, false,
        "Delete Version.php | appearErrorFunc.Call() | boom\nstack", true, 1, 0},
    {"the scripts' handler fails", RuntimePlatform::Android, LogType::Error, true, LoginState::WithFailingAppearError,
        false, "Delete Version.php | appearErrorFunc.Call() | boom\nstack", true, 1, 0},
    {"a state without the handler", RuntimePlatform::Android, LogType::Error, true, LoginState::WithoutAppearError,
        false, "Delete Version.php | LoadSceneAsync(1) | boom\nstack", true, 0, 1},
    {"no state yet", RuntimePlatform::Android, LogType::Error, true, LoginState::None, false,
        "Delete Version.php | LoadSceneAsync(1) | boom\nstack", true, 0, 1},
    {"the reload already spent", RuntimePlatform::Android, LogType::Error, true, LoginState::None, true,
        "Delete Version.php | boom\nstack", true, 0, 0},
    {"the windows player", RuntimePlatform::WindowsPlayer, LogType::Exception, true, LoginState::None, false,
        "Delete Version.php | LoadSceneAsync(1) | boom\nstack", true, 0, 1},
};

TEST_F(LoginReportTest, TheLogStepDecidesByBundlesTypeVersionFileAndLoginState)
{
    for (const auto& c : kLogStepCases) {
        SCOPED_TRACE(c.name);
        ResetReports();
        LoginManager::reloadSpent = c.reloadSpent;
        sceneLoads = 0;
        const char* script = c.state == LoginState::WithAppearError ? kAppearError
            : c.state == LoginState::WithFailingAppearError         ? kFailingAppearError
            : c.state == LoginState::WithoutAppearError             ? kNoAppearError
                                                                    : nullptr;
        auto login = WakeStateful(c.platform, script);
        std::filesystem::create_directories(Config::ResPath);
        std::filesystem::remove(VersionFile());
        if (c.version) WriteFile(VersionFile(), "148");
        const size_t before = web.requests().size();
        Engine::Debug::LogMessage(c.type, "boom", "stack");
        if (script) {
            lua_getglobal(login->state()->L(), "appeared");
            EXPECT_EQ(lua_tointeger(login->state()->L(), -1), c.appearErrorCalls);
            lua_pop(login->state()->L(), 1);
        }
        // A reload takes effect in the next frame.
        Frames(1);
        EXPECT_EQ(std::filesystem::exists(VersionFile()), c.version && !c.versionDeleted);
        EXPECT_EQ(sceneLoads, c.reloads);
        const auto reported = Reported(c.reported ? 1 : 0);
        if (c.reported) {
            EXPECT_EQ(reported, std::vector<std::string> {c.reported});
        } else {
            EXPECT_TRUE(reported.empty());
        }
        EXPECT_EQ(web.requests().size(), before + (c.reported ? 1 : 0) + 1);
        Engine::Object::Destroy(login->gameObject().get());
        Frames(1);
    }
}

TEST_F(LoginReportTest, WithoutAResourceFolderNoFileIsDeleted)
{
    // The Linux editor fails its settings step, with the asset-bundle mode already taken.
    for (const char* resPath : {"", "relative/"}) {
        SCOPED_TRACE(resPath);
        Config::ResPath = resPath;
        WriteFile(C + "/" + resPath + "Version.php", "148");
        Wake(RuntimePlatform::LinuxEditor, true);
        EXPECT_TRUE(std::filesystem::exists(C + "/" + resPath + "Version.php"));
        EXPECT_EQ(sceneLoads, 0);
        const auto reported = Reported(1);
        ASSERT_EQ(reported.size(), 1u);
        EXPECT_EQ(reported[0].rfind(LoginManager::kNoPlatform, 0), 0u) << reported[0];
        ResetReports();
    }
}

TEST_F(LoginReportTest, OneAutomaticReloadPerProcess)
{
    for (int run = 0; run < 3; run++) {
        SCOPED_TRACE(run);
        auto login = WakeStateful(RuntimePlatform::Android, nullptr);
        std::filesystem::create_directories(Config::ResPath);
        WriteFile(VersionFile(), "148");
        Engine::Debug::LogError("damaged archive " + std::to_string(run));
        Frames(1);
        EXPECT_FALSE(std::filesystem::exists(VersionFile()));
        EXPECT_EQ(sceneLoads, 1);
        EXPECT_TRUE(LoginManager::reloadSpent);
    }
}

TEST_F(LoginReportTest, EachDistinctTextIsReportedOnceAndAtMostFivePerProcess)
{
    Wake(RuntimePlatform::Android);
    for (int repeat = 0; repeat < 10; repeat++)
        Engine::Debug::LogError("error 1");
    for (int text = 2; text <= 7; text++)
        Engine::Debug::LogError("error " + std::to_string(text), "at line " + std::to_string(text));
    // Reachability changes between reports; the description stays as first built.
    Engine::Application::SetInternetReachability(Engine::NetworkReachability::NotReachable);
    for (int text = 6; text <= 8; text++)
        LoginManager::UpdateError("error " + std::to_string(text), "");
    EXPECT_EQ(LoginManager::count, LoginManager::kReportBudget);
    EXPECT_EQ(LoginManager::logs.size(), size_t(LoginManager::kReportBudget));
    EXPECT_EQ(Reported(5),
        (std::vector<std::string> {
            "error 1\n", "error 2\nat line 2", "error 3\nat line 3", "error 4\nat line 4", "error 5\nat line 5"}));
    for (const auto& request : web.requests("/game/errorCollect2.php")) {
        EXPECT_EQ(request.method, "POST");
        EXPECT_EQ(request.contentType, "application/x-www-form-urlencoded");
        EXPECT_EQ(request.body.rfind("errorInfo=", 0), 0u);
        EXPECT_EQ(FormField(request.body, "hashStr"), BuildSetting::settings.hashStr);
    }
    for (const auto& [type, text] : logs)
        EXPECT_EQ(text.find(BuildSetting::settings.hashStr), std::string::npos) << text;
}

TEST_F(LoginReportTest, ScriptsReportTextsAndAnAbsentTextIsAClearError)
{
    Wake(RuntimePlatform::Android);
    ScriptState s {ScriptState::Bound {&LuaBinder::Bind}};
    ASSERT_EQ(s.Run("LoginManager.UpdateError('from a script', 'trace')"), "");
    EXPECT_EQ(Reported(1), std::vector<std::string> {"from a script\ntrace"});
    for (const char* call : {"LoginManager.UpdateError(nil, 'trace')", "LoginManager.UpdateError('text', nil)",
             "LoginManager.UpdateError()"}) {
        SCOPED_TRACE(call);
        const std::string error = s.Run(call);
        EXPECT_TRUE(error.find(LoginManager::kNoErrorText) != std::string::npos ||
            error.find("no overload for method takes '0' arguments") != std::string::npos)
            << error;
    }
    EXPECT_EQ(LoginManager::count, 1);
}

// The machine descriptions are golden files: set SEASHELL_UPDATE_GOLDEN=1 to rewrite them from
// the descriptions as they are built now.
struct MachineInfoCase {
    RuntimePlatform platform;
    const char* golden; // in the fixtures
    const char* ending;
};

// Off Android the telephony identifier cannot be had, so the description ends with its error block.
const MachineInfoCase kMachineInfoCases[] = {
    {RuntimePlatform::WindowsPlayer, "LoginMachineInfo.golden", "\n--------------\n"},
    {RuntimePlatform::Android, "LoginMachineInfoAndroid.golden",
        "\nadIdentifier:imei-0\n\nnet:ReachableViaLocalAreaNetwork\n"},
};

TEST_F(LoginReportTest, TheMachineDescriptionIsBuiltOnceWithItsLabels)
{
    // A device whose activity's phone service gives the identifier of slot 0.
    auto activity = std::make_shared<Engine::AndroidJavaObject>("android.app.Activity");
    auto phone = std::make_shared<Engine::AndroidJavaObject>("android.telephony.TelephonyManager");
    Engine::AndroidBridge::SetScript([&](const Engine::AndroidBridge::Request& r) -> Engine::JavaValue {
        const std::string key = r.className + "." + r.member;
        if (key == std::string(Engine::kAndroidPlayerClass) + ".currentActivity") return activity;
        if (key == "android.app.Activity.getSystemService") return phone;
        if (key == "android.telephony.TelephonyManager.getImei") return std::string("imei-0");
        return {};
    });
    for (const auto& c : kMachineInfoCases) {
        SCOPED_TRACE(c.golden);
        ResetReports();
        Engine::SystemInfo::SetDeviceName("seashell-test-device");
        Engine::Application::SetPlatform(c.platform);
        const std::string description = LoginManager::MachineInfo();
        EXPECT_EQ(&LoginManager::MachineInfo(), &LoginManager::MachineInfo());
        Engine::SystemInfo::SetDeviceName("another name");
        EXPECT_EQ(LoginManager::MachineInfo(), description);
        EXPECT_TRUE(description.ends_with(c.ending)) << description;

        const std::string golden = std::string(SEASHELL_FIXTURES_DIR "/") + c.golden;
        if (std::getenv("SEASHELL_UPDATE_GOLDEN")) {
            std::ofstream(golden, std::ios::binary) << description;
            continue;
        }
        EXPECT_EQ(description, ReadFile(golden)) << "run with SEASHELL_UPDATE_GOLDEN=1 to accept the new text";
    }
}

TEST_F(LoginReportTest, TheAnalyticsIdIsASetting)
{
    EXPECT_EQ(LoginManager::GetAnalyticsAppId(), "00000000000000000000000000000000");
    BuildSetting::settings.analyticsAppId = "0123456789ABCDEF0123456789ABCDEF";
    EXPECT_EQ(LoginManager::GetAnalyticsAppId(), "0123456789ABCDEF0123456789ABCDEF");
}

struct WebBaseCase {
    const char* base;
    bool allowed;
};

const WebBaseCase kWebBases[] = {
    {"https://web.seashell.invalid", true},
    {"https://web.seashell.invalid:8443", true},
    {"http://127.0.0.1:8080", true},
    {"http://localhost", true},
    {"http://[::1]:80", true},
    {"http://web.seashell.invalid", false},
    {"http://127.0.0.1.web.seashell.invalid", false},
    {"http://127.0.0.1:80@web.seashell.invalid", false},
    {"http://localhost@web.seashell.invalid", false},
    {"ftp://127.0.0.1", false},
    {"https://", false},
    {"", false},
};

TEST(WebServiceBase, IsHttpsOrPlainHttpOnlyToLoopback)
{
    for (const auto& c : kWebBases) {
        SCOPED_TRACE(c.base);
        EXPECT_EQ(BuildSetting::IsAllowedWebBase(c.base), c.allowed);
    }
}

struct NoticeCase {
    const char* name;
    int status; // 0: never answered
    const char* body;
    bool plainBase; // the web service base is plain http off loopback
    const char* shown;
};

const NoticeCase kNoticeCases[] = {
    {"served", 200, "今日公告: 港口开放", false, "今日公告: 港口开放"},
    {"empty", 200, "", false, ""},
    {"not found", 404, "missing", false, LoginManager::kNoticeFailed},
    {"server error", 500, "", false, LoginManager::kNoticeFailed},
    {"timed out", 0, "", false, LoginManager::kNoticeFailed},
    {"refused base", 200, "never fetched", true, LoginManager::kNoticeFailed},
};

TEST_F(LoginReportTest, TheNoticeRoutineShowsThePageOrItsFailure)
{
    BuildSetting::settings.webRequestTimeout = 1;
    for (const auto& c : kNoticeCases) {
        SCOPED_TRACE(c.name);
        BuildSetting::settings.webServiceUrl = c.plainBase ? "http://web.seashell.invalid" : web.base();
        if (c.status)
            web.Serve("/game/Notice/HelloNotice.php", c.status, c.body);
        else
            web.Hold("/game/Notice/HelloNotice.php");
        auto login = WakeStateful(RuntimePlatform::Android, kNoAppearError);
        auto text = Engine::GameObject::CreateUI("Notice")->AddComponent<Engine::UI::Text>();
        text->SetText("waiting");
        // The scripts set the target and start the routine on the component.
        Lua::Push(login->state()->L(), std::static_pointer_cast<LoginManager>(login));
        lua_setglobal(login->state()->L(), "login");
        Lua::Push(login->state()->L(), text);
        lua_setglobal(login->state()->L(), "noticeText");
        login->state()->DoString("login.mNoticeText = noticeText; notice = StartCoroutine(login:LoadNotice())");
        EXPECT_EQ(login->mNoticeText.lock(), text);
        EXPECT_TRUE(WaitFor([&] {
            Frames(1);
            return text->text() != "waiting";
        }));
        EXPECT_EQ(text->text(), c.shown);
        Engine::Object::Destroy(login->gameObject().get());
        Frames(1);
    }
}

TEST_F(LoginReportTest, ANoticeRoutineStartsOnceAndOutlivesNoManager)
{
    web.Hold("/game/Notice/HelloNotice.php");
    BuildSetting::settings.webRequestTimeout = 1;
    auto login = WakeStateful(RuntimePlatform::Android, nullptr);
    auto notice = login->LoadNotice();
    login->StartCoroutine(notice->Take());
    EXPECT_THROW(notice->Take(), std::runtime_error);
    // The manager goes before the request ends: the routine ends with it.
    Engine::Object::Destroy(login->gameObject().get());
    Frames(1);
    EXPECT_TRUE(WaitFor([&] { return web.requests("/game/Notice/HelloNotice.php").size() == 1; }));
}

} // namespace
