/*
 * Checks how SDK callbacks travel through ChannelSDKEventHandle to the main scene's script as
 * AppearEvent calls, and which of them write a log line or set the inited flag. Callbacks are
 * fired with sdk.Send, and the results are read from the recorded script calls, the captured log
 * and the SDK's count of pending reports. Tests differ mainly in whether the main host and the
 * listener exist when a report is sent, since that decides if an event is delivered, kept for
 * later or dropped.
 */
#include "Scr/ChannelSDK/ChannelSDKEventHandle.h"

#include "Engine/Application.h"
#include "SDK/Channel/ChannelSDKImpl.h"
#include "Scr/ChannelSDK/ChannelSDK.h"
#include "Scr/Control/MainSceneFixture.h"

#include <functional>
#include <string>
#include <vector>

namespace {

// Adds to the main scene a cleared SDK and a capture of log lines; the listener itself is left to
// AddListener, so a test can choose when it appears.
struct ListenerTest : MainSceneTest {
    Channel::ChannelSDKImpl& sdk = Channel::ChannelSDKImpl::Instance();
    std::vector<std::string> logs;
    int32_t hook = 0;

    void SetUp() override
    {
        MainSceneTest::SetUp();
        sdk.Reset();
        // The flag lives in the shared instance and would otherwise carry over from an earlier
        // test.
        ChannelSDK::getInstance()->SetInited(false);
        hook = Engine::Application::AddLogMessageReceived(
            [this](const std::string& text, const std::string&, Engine::LogType type) {
                // Keeps plain log lines only, so warnings and errors do not disturb the exact
                // comparisons.
                if (type == Engine::LogType::Log) logs.push_back(text);
            });
    }

    void TearDown() override
    {
        // The hook captures this, so it has to go before the fixture does.
        Engine::Application::RemoveLogMessageReceived(hook);
        sdk.Reset();
        MainSceneTest::TearDown();
    }

    // The persistent object with the listener, started.
    std::shared_ptr<ChannelSDKEventHandle> AddListener()
    {
        auto object = Engine::GameObject::Create("Singleton");
        // Keeps the listener through the scene load in the test that replaces the main host.
        Engine::Object::DontDestroyOnLoad(object);
        auto handle = object->AddComponent<ChannelSDKEventHandle>();
        // The component starts during this frame; reports the SDK has kept until then reach it
        // once it registers.
        Frames(1);
        return handle;
    }

    // The AppearEvent calls after the per-frame ticks, as "code extra".
    std::vector<std::string> Events()
    {
        std::vector<std::string> events;
        for (int call = 1; call <= Count("AppearEvent"); call++) {
            // Code 6 is the tick sent each frame, whose number depends on how many frames ran.
            if (Arg("AppearEvent", call, 2) == "6") continue;
            std::string event = Arg("AppearEvent", call, 1) + " " + Arg("AppearEvent", call, 2);
            // The extra value and the space before it appear only when a third argument was
            // passed: "nil 58" against "nil 59 denied".
            if (ArgCount("AppearEvent", call) > 2) event += " " + Arg("AppearEvent", call, 3);
            events.push_back(event);
        }
        return events;
    }
};

std::shared_ptr<Channel::UserInfo> User()
{
    auto user = std::make_shared<Channel::UserInfo>();
    user->uid = "u-1";
    user->userName = "Ada";
    return user;
}

std::shared_ptr<Channel::ErrorInfo> Error(const char* text)
{
    auto error = std::make_shared<Channel::ErrorInfo>();
    error->errMsg = text;
    return error;
}

// One callback with the event and the log line it should cause. Null means that none may appear,
// which is checked as strictly as a match.
struct CallbackCase {
    const char* name;
    std::function<void(Channel::ChannelListener&)> fire;
    const char* event; // "nil code [extra]", or null: no event
    const char* log; // null: nothing logged
    bool withUser = false; // the event's extra value is the user record
};

TEST_F(ListenerTest, EachCallbackSendsItsEventAndWritesItsLogLine)
{
    // The rows with a user end in a space and stop there, since the printed form of the record is
    // not fixed; its content is checked through LastUid.
    const CallbackCase kCases[] = {
        {"onInitSuccess", [](auto& l) { l.onInitSuccess(); }, "nil 56", nullptr},
        {"onInitFailed", [](auto& l) { l.onInitFailed(Error("no network")); }, nullptr, "onInitFailedno network"},
        {"onLoginSuccess", [](auto& l) { l.onLoginSuccess(User()); }, "nil 57 ", nullptr, true},
        {"onSwitchAccountSuccess", [](auto& l) { l.onSwitchAccountSuccess(User()); }, "nil 74 ", nullptr, true},
        {"onLoginFailed", [](auto& l) { l.onLoginFailed(Error("denied")); }, "nil 59 denied", "onLoginFaileddenied"},
        {"onLogoutSuccess", [](auto& l) { l.onLogoutSuccess(); }, "nil 58", nullptr},
        {"onSucceed", [](auto& l) { l.onSucceed("shared"); }, nullptr, "sdk onSucceed:shared"},
        {"onFailed", [](auto& l) { l.onFailed("oops"); }, nullptr, "sdk onFailed:oops"},
        {"onPaySuccess", [](auto& l) { l.onPaySuccess(std::make_shared<Channel::PayResult>()); }, nullptr,
            "onPaySuccess"},
        {"onPayFailed", [](auto& l) { l.onPayFailed(std::make_shared<Channel::PayResult>()); }, nullptr, "onPayFailed"},
        {"onPayCancel", [](auto& l) { l.onPayCancel(std::make_shared<Channel::PayResult>()); }, nullptr, "onPayCancel"},
        {"onExitSuccess", [](auto& l) { l.onExitSuccess(); }, "nil 75", "onExitSuccess"},
    };
    StartMain();
    AddListener();
    // The user record arrives as a record whose fields the script reads.
    Run("OnAppearEvent = function(_, code, extra) if code == 57 or code == 74 then lastUid = extra.uid end end;"
        "function LastUid() return lastUid end");
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        // Events accumulate over the whole test, so each row is judged by how many it adds.
        int before = int(Events().size());
        logs.clear();
        sdk.Send(c.fire);
        auto events = Events();
        if (c.event) {
            ASSERT_EQ(int(events.size()), before + 1);
            // Compares only as many characters as the row gives, which lets the user rows match
            // whatever text follows.
            EXPECT_EQ(events.back().substr(0, std::string(c.event).size()), c.event);
        } else {
            EXPECT_EQ(int(events.size()), before);
        }
        if (c.withUser) {
            EXPECT_EQ(State().GetFunction("LastUid").Invoke<std::string>(), "u-1");
            // Cleared so that the account switch cannot pass on the uid left by the login row.
            Run("lastUid = nil");
        }
        if (c.log)
            EXPECT_EQ(logs, std::vector<std::string> {c.log});
        else
            EXPECT_TRUE(logs.empty());
    }
    // Set by the first row, and still set after the failure and logout callbacks that follow.
    EXPECT_TRUE(ChannelSDK::getInstance()->GetInited());
}

TEST_F(ListenerTest, AReportBeforeTheListenerExistsArrivesOnceItRegisters)
{
    StartMain();
    // Produces the success report by itself, so together with the login below two reports wait.
    ChannelSDK::getInstance()->init();
    sdk.Send([](auto& l) { l.onLoginSuccess(User()); });
    EXPECT_EQ(sdk.pendingReports(), 2u);
    // The flag is set when the report is handled, not when init is called.
    EXPECT_FALSE(ChannelSDK::getInstance()->GetInited());
    AddListener();
    EXPECT_EQ(sdk.pendingReports(), 0u);
    EXPECT_TRUE(ChannelSDK::getInstance()->GetInited());
    auto events = Events();
    ASSERT_EQ(events.size(), 2u);
    // The waiting reports arrive in the order in which they were sent: init first, then login.
    EXPECT_EQ(events[0], "nil 56");
    EXPECT_TRUE(events[1].starts_with("nil 57 "));
}

TEST_F(ListenerTest, WithoutTheMainHostEventsAreDroppedButFlagAndLogStand)
{
    // StartMain is not called, so there is no main script to receive events.
    auto handle = AddListener();
    sdk.Send([](auto& l) { l.onInitSuccess(); });
    sdk.Send([](auto& l) { l.onLoginFailed(Error("offline")); });
    EXPECT_TRUE(ChannelSDK::getInstance()->GetInited());
    EXPECT_EQ(logs, std::vector<std::string> {"onLoginFailedoffline"});
    // Without a host no script function has been found, so the held one stays empty.
    EXPECT_FALSE(handle->mLuaFunc());
}

TEST_F(ListenerTest, AClosedMainStateIsDroppedAndTheNextHostIsFound)
{
    StartMain();
    auto handle = AddListener();
    sdk.Send([](auto& l) { l.onLogoutSuccess(); });
    ASSERT_EQ(Events(), std::vector<std::string> {"nil 58"});
    // Destroying the host closes its script state; the function kept from the first event must not
    // be used after that.
    Host()->Destroy();
    EXPECT_FALSE(handle->mLuaFunc());
    // Sent while no host exists: the event is lost, not stored for the next one.
    sdk.Send([](auto& l) { l.onLogoutSuccess(); });
    Engine::SceneManager::LoadScene(2);
    Frames(1);
    sdk.Send([](auto& l) { l.onLogoutSuccess(); });
    // The calls are now read from the new host's state, and the single entry is the event sent
    // after the load.
    EXPECT_EQ(Events(), std::vector<std::string> {"nil 58"});
    EXPECT_TRUE(handle->mLuaFunc());
}

} // namespace
