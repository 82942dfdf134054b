#include "Scr/Control/MainSceneFixture.h"

#include "Engine/Debug.h"
#include "Engine/Object.h"
#include "Engine/Screen.h"
#include "Engine/SleepTimeout.h"

#include <atomic>
#include <thread>
#include <vector>

namespace {

TEST_F(MainSceneTest, StartRunsTheMainScriptAndTicksEveryFrame)
{
    StartMain();
    EXPECT_TRUE(LuaManager::IsInit);
    EXPECT_EQ(Engine::Screen::sleepTimeout(), Engine::SleepTimeout::NeverSleep);
    Frames(2);
    ASSERT_EQ(Count("AppearEvent"), 3);
    for (int call = 1; call <= 3; call++) {
        SCOPED_TRACE(call);
        EXPECT_EQ(ArgCount("AppearEvent", call), 2);
        EXPECT_EQ(Arg("AppearEvent", call, 1), "nil");
        EXPECT_EQ(Arg("AppearEvent", call, 2), "6");
    }
}

TEST_F(MainSceneTest, EmptyDataPathSendsThePlayerToTheLoginScene)
{
    Config::DataPath.clear();
    StartMain();
    Frames(1);
    EXPECT_EQ(loginLoads, 1);
    EXPECT_FALSE(LuaManager::IsInit);
    EXPECT_EQ(LuaManager::mLua(), nullptr);
}

TEST_F(MainSceneTest, AHostThatNeverStartedSendsNothingWhenDestroyed)
{
    Config::DataPath.clear();
    StartMain();
    Frames(1);
    ASSERT_EQ(loginLoads, 1);
    Config::DataPath = "/tmp/seashell-data/";
    Engine::SceneManager::LoadScene(2);
    Frames(3);
    EXPECT_TRUE(LuaManager::functionsToRunInMainThread.empty());
    ASSERT_EQ(Count("AppearEvent"), 3);
    for (int call = 1; call <= 3; call++) {
        SCOPED_TRACE(call);
        EXPECT_EQ(Arg("AppearEvent", call, 2), "6");
    }
}

TEST_F(MainSceneTest, AFunctionCacheSetToNilReadsAsEmpty)
{
    StartMain();
    Run("LuaManager.mLuaFunctionList = nil");
    Run("assert(LuaManager.GetFunction('Named')) LuaManager.CallFunction('Named', {1})");
    EXPECT_EQ(Count("Named"), 1);
    Frames(1);
    EXPECT_EQ(Count("AppearEvent"), 2);
    Run("LuaManager.mLuaFunctionList = nil");
    Host()->Destroy();
    EXPECT_EQ(LuaManager::mLua(), nullptr);
    ASSERT_TRUE(LuaManager::mLuaFunctionList);
    EXPECT_TRUE(LuaManager::mLuaFunctionList->empty());
}

TEST_F(MainSceneTest, PauseAndFocusReachTheScriptsWithoutArguments)
{
    StartMain();
    player->SetPaused(true);
    player->SetFocused(false);
    ASSERT_EQ(Count("OnApplicationPause"), 1);
    ASSERT_EQ(Count("OnApplicationFocus"), 1);
    EXPECT_EQ(ArgCount("OnApplicationPause", 1), 0);
    EXPECT_EQ(ArgCount("OnApplicationFocus", 1), 0);
}

TEST_F(MainSceneTest, NothingReachesTheScriptsBeforeStartCompletes)
{
    StartMain();
    LuaManager::IsInit = false;
    player->SetPaused(true);
    EXPECT_EQ(Count("OnApplicationPause"), 0);
    EXPECT_TRUE(LuaManager::functionsToRunInMainThread.empty());
}

struct LogCase {
    Engine::LogType type;
    const char* forwarded; // null: not forwarded
};

TEST_F(MainSceneTest, ErrorsWarningsAndExceptionsReachErrorLog)
{
    const LogCase kCases[] = {
        {Engine::LogType::Error, "Error boom\nat here"},
        {Engine::LogType::Warning, "Warning boom\nat here"},
        {Engine::LogType::Exception, "Exception boom\nat here"},
        {Engine::LogType::Log, nullptr},
        {Engine::LogType::Assert, nullptr},
    };
    StartMain();
    for (const auto& c : kCases) {
        SCOPED_TRACE(Engine::LogTypeName(c.type));
        int before = Count("ErrorLog");
        Engine::Debug::LogMessage(c.type, "boom", "at here");
        if (!c.forwarded) {
            EXPECT_EQ(Count("ErrorLog"), before);
            continue;
        }
        ASSERT_EQ(Count("ErrorLog"), before + 1);
        EXPECT_EQ(Arg("ErrorLog", before + 1, 1), c.forwarded);
        EXPECT_EQ(Arg("ErrorLog", before + 1, 2), "");
    }
}

TEST_F(MainSceneTest, FailingErrorLogDoesNotFeedBackIntoItself)
{
    StartMain();
    Run("failErrorLog = true");
    Engine::Debug::LogError("first");
    EXPECT_EQ(Count("ErrorLog"), 1);
    Run("failErrorLog = false");
    Engine::Debug::LogError("second");
    EXPECT_EQ(Count("ErrorLog"), 2);
}

TEST_F(MainSceneTest, QueuedCallsRunOnePerFrameInOrder)
{
    StartMain();
    std::thread([] {
        for (int i = 1; i <= 3; i++)
            LuaManager::CallFunction("Named", {i});
    }).join();
    EXPECT_EQ(Count("Named"), 0);
    for (int frame = 1; frame <= 3; frame++) {
        Frames(1);
        ASSERT_EQ(Count("Named"), frame);
        EXPECT_EQ(Arg("Named", frame, 1), std::to_string(frame));
    }
    Frames(1);
    EXPECT_EQ(Count("Named"), 3);
}

TEST_F(MainSceneTest, FailingTickStillRunsTheQueuedCall)
{
    StartMain();
    Run("failEvents = true");
    std::thread([] { LuaManager::CallFunction("Named", {}); }).join();
    Frames(1);
    EXPECT_EQ(Count("Named"), 1);
}

TEST_F(MainSceneTest, ScriptErrorsCarryTheDumpstackText)
{
    StartMain();
    Run("function Fails() error('bad', 0) end");
    try {
        LuaManager::CallFunction(LuaManager::GetFunction("Fails"), {});
        FAIL() << "no error";
    } catch (const Lua::LuaException& e) {
        EXPECT_STREQ(e.what(), "dumpstack: bad");
    }
}

TEST_F(MainSceneTest, AMissingFunctionIsLookedUpAgainUntilItExists)
{
    StartMain();
    EXPECT_FALSE(LuaManager::GetFunction("Later"));
    EXPECT_TRUE(LuaManager::mLuaFunctionList->contains("Later"));
    Run("function Later() end");
    EXPECT_TRUE(LuaManager::GetFunction("Later"));
}

// Installs a global `Report(text)` that appends to `out`, so scripts can tell what they saw
// while their state is being closed.
void InstallReport(Lua::LuaState& state, std::vector<std::string>& out)
{
    lua_State* L = state.L();
    lua_pushlightuserdata(L, &out);
    lua_pushcclosure(
        L,
        +[](lua_State* L) {
            static_cast<std::vector<std::string>*>(lua_touserdata(L, lua_upvalueindex(1)))
                ->push_back(lua_tostring(L, 1));
            return 0;
        },
        1);
    lua_setglobal(L, "Report");
}

constexpr const char* kReportOnQuit = R"(
    function OnApplicationQuit()
        local last = CountOf("AppearEvent")
        Report(Sequence() .. "|" .. ArgOf("AppearEvent", last, 1) .. "," .. ArgOf("AppearEvent", last, 2))
    end
)";

TEST_F(MainSceneTest, DestroySendsOnDestroyBeforeOnApplicationQuit)
{
    StartMain();
    std::vector<std::string> reports;
    InstallReport(State(), reports);
    Run(kReportOnQuit);
    Host()->Destroy();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_TRUE(reports[0].ends_with(",AppearEvent|nil,18")) << reports[0];
    EXPECT_EQ(LuaManager::mLua(), nullptr);
    EXPECT_TRUE(LuaManager::mLuaFunctionList->empty());
}

TEST_F(MainSceneTest, QuittingAndThenDestroyingSendsTheEventsOnce)
{
    StartMain();
    std::vector<std::string> reports;
    InstallReport(State(), reports);
    Run(kReportOnQuit);
    player->Shutdown();
    EXPECT_EQ(reports.size(), 1u);
}

TEST_F(MainSceneTest, ASecondMainSceneForwardsEachLogOnce)
{
    StartMain();
    Engine::SceneManager::LoadScene(2);
    Frames(1);
    ASSERT_NE(LuaManager::mLua(), nullptr);
    Engine::Debug::LogError("once");
    EXPECT_EQ(Count("ErrorLog"), 1);
}

TEST_F(MainSceneTest, AScriptThatDestroysItsHostFinishesItsCallFirst)
{
    StartMain();
    std::vector<std::string> reports;
    InstallReport(State(), reports);
    Run(kReportOnQuit);
    Lua::Push(State().L(), Host());
    lua_setglobal(State().L(), "host");
    Run("host:Destroy() Report('still running')");
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(reports[0], "still running");
    EXPECT_EQ(LuaManager::mLua(), nullptr);
}

TEST_F(MainSceneTest, WithoutAMainStateTheStaticsFailClearly)
{
    StartMain();
    Host()->Destroy();
    EXPECT_THROW(LuaManager::getTop(), Lua::LuaException);
    EXPECT_THROW(LuaManager::LogTraceback(), Lua::LuaException);
    EXPECT_FALSE(LuaManager::GetFunction("AppearEvent"));
}

struct FormCase {
    const char* call;
    const char* error; // "" when the call is accepted
};

TEST_F(MainSceneTest, CallFunctionFromAScriptChoosesItsFormByTheArguments)
{
    const FormCase kCases[] = {
        {"LuaManager.CallFunction('Named')", ""},
        {"LuaManager.CallFunction(Named, {1, 2})", ""},
        {"LuaManager.CallFunction('Named', {3})", ""},
        {"LuaManager.CallFunction(5)", "invalid arguments to method: LuaManager.CallFunction"},
        {"LuaManager.CallFunction(Named)", "invalid arguments to method: LuaManager.CallFunction"},
        {"LuaManager.CallFunction(5, {})", "invalid arguments to method: LuaManager.CallFunction"},
        {"LuaManager.CallFunction(nil, {})", "invalid arguments to method: LuaManager.CallFunction"},
        {"LuaManager.CallFunction({}, {})", "invalid arguments to method: LuaManager.CallFunction"},
        {"LuaManager.CallFunction('Named', {}, 1)", "invalid arguments to method: LuaManager.CallFunction"},
    };
    StartMain();
    int accepted = 0;
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.call);
        std::string error;
        try {
            Run(c.call);
        } catch (const std::exception& e) {
            error = e.what();
        }
        if (*c.error == '\0') {
            EXPECT_EQ(error, "");
            accepted++;
            EXPECT_EQ(Count("Named"), accepted);
        } else {
            EXPECT_NE(error.find(c.error), std::string::npos) << error;
        }
    }
    EXPECT_EQ(Arg("Named", 2, 2), "2");
    EXPECT_EQ(Arg("Named", 3, 1), "3");
}

TEST_F(MainSceneTest, AnEventCallFromInsideACoroutineRunsOnThatCoroutine)
{
    StartMain();
    Run(R"(
        coroutine.start(function()
            LuaManager.CallFunction("AppearEvent", {nil, 7})
            coroutine.step()
            LuaManager.CallFunction(AppearEvent, {nil, 8})
            coroutineDone = true
        end)
    )");
    Frames(2);
    EXPECT_TRUE(State().GetFunction("CountOf").Invoke<int>("AppearEvent") >= 3);
    lua_getglobal(State().L(), "coroutineDone");
    EXPECT_TRUE(lua_toboolean(State().L(), -1));
    lua_pop(State().L(), 1);
    Run(R"(
        local seen = {}
        for _, c in ipairs(calls) do if c.name == "AppearEvent" then seen[#seen + 1] = c[2] end end
        assert(table.concat(seen, ","):find("7") and table.concat(seen, ","):find("8"))
    )");
}

TEST_F(MainSceneTest, CallsQueuedFromManyThreadsAllRunInTheirOrder)
{
    StartMain();
    constexpr int kThreads = 4;
    constexpr int kCalls = 40;
    std::atomic<bool> go {false};
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; t++) {
        threads.emplace_back([t, &go] {
            while (!go)
                std::this_thread::yield();
            for (int i = 0; i < kCalls; i++)
                LuaManager::CallFunction("Named", {t, i});
        });
    }
    go = true;
    // The main thread keeps ticking while the others queue.
    for (int frame = 0; frame < kThreads * kCalls + 10; frame++)
        Frames(1);
    for (auto& thread : threads)
        thread.join();
    Frames(kThreads * kCalls);
    ASSERT_EQ(Count("Named"), kThreads * kCalls);
    Run(R"(
        local next = {}
        for _, c in ipairs(calls) do
            if c.name == "Named" then
                local t, i = c[1], c[2]
                assert((next[t] or 0) == i, "out of order")
                next[t] = i + 1
            end
        end
    )");
}

} // namespace
