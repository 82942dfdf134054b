/*
 * Runs a script host as a component of a small engine whose time moves only when a test says so.
 * SetUp writes Main.lua, sets the static folder and bind hook, and then adds the component, which
 * starts the Lua state and runs the script. Tests step the engine with Frames and read the outcome
 * from Lua globals with Global. The script's counters start at zero for each test, since each one
 * gets a new host.
 */
#include "Engine/Application.h"
#include "Engine/Debug.h"
#include "Engine/GameObject.h"
#include "Engine/ManualClock.h"
#include "Engine/Player.h"
#include "Lua/LuaHostBase.h"
#include "Lua/LuaLooper.h"
#include "Lua/LuaStack.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <vector>

namespace {

namespace fs = std::filesystem;

// A host on a script folder of its own, with the runtime's base library on the loader path.
class TestHost : public Lua::LuaHostBase {
public:
    // Static because AddComponent builds the host itself and takes no arguments here. It must be
    // set before that call, as InitLoader reads it.
    static inline std::string folder;

protected:
    std::unique_ptr<Lua::LuaFileLoaderBase> InitLoader() override
    {
        auto loader = std::make_unique<Lua::LuaFileLoaderBase>();
        loader->AddSearchPath(SEASHELL_SOURCE_DIR "/Platform/Lua/lua/?.lua");
        loader->AddSearchPath(folder + "/?.lua");
        return loader;
    }
};

// The failing UpdateBeat handler is added between two counting ones, so afterFailure rises only if
// the beat carries on after an error. lateAfterUpdate is worked out again in each late beat and
// tells about the latest frame.
constexpr const char* kMain = R"lua(
order = { "main" }
sawBeats = UpdateBeat ~= nil and LateUpdateBeat ~= nil and FixedUpdateBeat ~= nil
updates, lates, fixeds, lastDt = 0, 0, 0, 0
UpdateBeat:Add(function(dt) updates = updates + 1 lastDt = dt end)
LateUpdateBeat:Add(function() lates = lates + 1 lateAfterUpdate = (lates == updates) end)
FixedUpdateBeat:Add(function() fixeds = fixeds + 1 end)
UpdateBeat:Add(function() error("one handler fails") end)
UpdateBeat:Add(function() afterFailure = (afterFailure or 0) + 1 end)
function Main() order[#order + 1] = "Main()" end
function OnApplicationQuit() quits = (quits or 0) + 1 end
)lua";

struct LuaHostTest : ::testing::Test {
    fs::path dir = fs::temp_directory_path() / ("host-" + std::to_string(::getpid()));
    std::shared_ptr<Engine::ManualClock> clock = std::make_shared<Engine::ManualClock>();
    // Takes the clock, so it is declared after it. The host comes later still and therefore lets
    // go of its reference before the player is destroyed.
    Engine::Player player {clock};
    std::shared_ptr<TestHost> host;

    void SetUp() override
    {
        fs::create_directories(dir);
        std::ofstream(dir / "Main.lua") << kMain;
        TestHost::folder = dir.string();
        Lua::LuaHostBase::bindHook = [](Lua::LuaState& L) { L.DoString("bound = true"); };
        // The state is up when this returns, so the script file, the folder and the hook have to
        // be in place by now.
        host = Engine::GameObject::Create("host")->AddComponent<TestHost>();
    }
    void TearDown() override
    {
        // The hook is static and would otherwise run for hosts made by later tests.
        Lua::LuaHostBase::bindHook = nullptr;
        fs::remove_all(dir);
    }

    void Frames(int n, double dt = 0.05)
    {
        for (int i = 0; i < n; i++) {
            // Time moves before the frame runs, so the frame sees dt as its step.
            clock->Advance(dt);
            player.RunFrame();
        }
    }
    template <class T>
    T Global(const char* name)
    {
        // Needs an open state: luaState() is null once the host is destroyed.
        lua_State* L = host->luaState()->L();
        lua_getglobal(L, name);
        T value = Lua::Check<T>(L, -1);
        lua_pop(L, 1);
        return value;
    }
};

TEST_F(LuaHostTest, CreationBindsBeforeTheBaseLibraryAndRunsMainLast)
{
    ASSERT_NE(host->luaState(), nullptr);
    EXPECT_TRUE(Global<bool>("bound"));
    // Main.lua stored this while it loaded, so it shows that the base library had already run by
    // then.
    EXPECT_TRUE(Global<bool>("sawBeats"));
    host->luaState()->DoString("assert(order[1] == 'main' and order[2] == 'Main()')");
    EXPECT_EQ(Lua::LuaHostBase::Instance(), host.get());
    EXPECT_EQ(lua_gettop(host->luaState()->L()), 0);
}

TEST_F(LuaHostTest, TheLooperDrivesTheThreeBeats)
{
    Frames(4);
    EXPECT_EQ(Global<int>("updates"), 4);
    EXPECT_EQ(Global<int>("lates"), 4);
    EXPECT_TRUE(Global<bool>("lateAfterUpdate"));
    // 0.2 s of game time in fixed steps of 0.02 s.
    EXPECT_EQ(Global<int>("fixeds"), 10);
    EXPECT_NEAR(Global<double>("lastDt"), 0.05, 1e-6);
}

TEST_F(LuaHostTest, AFailingHandlerDoesNotStopTheOthers)
{
    Frames(3);
    EXPECT_EQ(Global<int>("afterFailure"), 3);
}

TEST_F(LuaHostTest, ScriptsWaitAcrossFrames)
{
    host->luaState()->DoString(R"lua(
        coroutine.start(function() coroutine.wait(0.3) waited = Time.time end)
        coroutine.start(function() coroutine.step(2) stepped = Time.frameCount end)
        StartCoroutine(function()
            coroutine.yield(0.5)
            engineWaited = Time.frameCount
            coroutine.yield()
            nextFrame = Time.frameCount
        end)
    )lua");
    // Two frames make 0.1 s: enough for the two steps, too short for the 0.3 s wait. Reading into
    // an optional lets the unset global come back as empty.
    Frames(2);
    EXPECT_EQ(Global<int>("stepped"), 2);
    EXPECT_FALSE(Global<std::optional<std::string>>("waited"));
    // Seven frames now, 0.35 s, which is past the wait of 0.3 s.
    Frames(5);
    EXPECT_GE(Global<double>("waited"), 0.3 - 1e-6);
    Frames(4);
    int waitedFrame = Global<int>("engineWaited");
    // Half a second is 10 frames of 0.05 s. Rounding in the summed time may push the wake-up to
    // frame 11, the last one run so far, so the check gives a lower bound.
    EXPECT_GE(waitedFrame, 10);
    // If the wake-up came in frame 11, the bare yield ends in frame 12, which this call runs.
    Frames(1);
    EXPECT_EQ(Global<int>("nextFrame"), waitedFrame + 1);
}

TEST_F(LuaHostTest, DestroyQuitsTheScriptsOnceAndClosesTheState)
{
    // Fetched while the host is alive, so that the looper can still be asked after the host is
    // destroyed.
    auto looper = host->gameObject()->GetComponent<Lua::LuaLooper>();
    ASSERT_TRUE(looper);
    host->Destroy();
    EXPECT_EQ(host->luaState(), nullptr);
    EXPECT_FALSE(looper->running());
    // A second Destroy and further frames must do no harm once the state is closed.
    host->Destroy();
    Frames(2);
}

} // namespace

// raised is pasted into the script as Lua source, so a string brings its own quotes.
struct ErrorValueCase {
    const char* raised; // the argument of error() inside a routine
    const char* logged; // what the logged text starts with
};

TEST_F(LuaHostTest, ARoutineThatFailsLogsItsErrorValueAsText)
{
    const ErrorValueCase kCases[] = {
        {"'plain text'", "plain text"},
        {"{}", "(error object is a table value)"},
        {"nil", "(error object is a nil value)"},
        {"true", "(error object is a boolean value)"},
        {"setmetatable({}, {__tostring = function() return 'shown' end})", "shown"},
        {"setmetatable({}, {__tostring = function() error('again') end})", "(error object cannot be shown)"},
    };
    std::vector<std::string> logged;
    const int32_t hook = Engine::Application::AddLogMessageReceived(
        [&](const std::string& info, const std::string&, Engine::LogType type) {
            // The main script's failing beat handler logs every frame too.
            if (type == Engine::LogType::Error && !info.starts_with("UpdateBeat:")) logged.push_back(info);
        });
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.raised);
        logged.clear();
        // The bare yield moves the error out of the StartCoroutine call into a later resume by the
        // frame loop. Level 0 keeps a position from being put before a string value.
        host->luaState()->DoString(
            std::string("StartCoroutine(function() coroutine.yield() error(") + c.raised + ", 0) end)");
        Frames(2);
        ASSERT_EQ(logged.size(), 1u);
        // rfind from position 0 can match only at the start, which makes it a prefix test; the
        // traceback follows the text.
        EXPECT_EQ(logged[0].rfind(c.logged, 0), 0u) << logged[0];
        EXPECT_NE(logged[0].find("stack traceback:"), std::string::npos) << logged[0];
    }
    Engine::Application::RemoveLogMessageReceived(hook);
}
