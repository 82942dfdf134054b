/*
 * Checks where a log message goes: to stderr, to the registered hooks, to both or to neither. The
 * fixture registers a hook that stores what it hears, and the tests compare that list with the
 * captured stderr text. Messages from other threads, and those logged while a hook is running,
 * reach stderr but no hook.
 */
#include "EngineTest.h"

#include "Engine/Application.h"
#include "Engine/Debug.h"
#include "Engine/Thread.h"

#include <stdexcept>
#include <thread>

using namespace Engine;

namespace {

// The defaulted comparison lets the tests compare whole vectors, so order and count are checked
// along with the text.
struct Entry {
    std::string condition, stackTrace;
    LogType type;
    bool operator==(const Entry&) const = default;
};

struct Logs : EngineTest {
    void SetUp() override
    {
        // The returned id is kept because removing the hook needs it.
        hook = Application::AddLogMessageReceived(
            [this](const std::string& condition, const std::string& stackTrace, LogType type) {
                received.push_back({condition, stackTrace, type});
            });
    }
    int32_t hook = 0;
    std::vector<Entry> received;
};

// Ties a log type to its number, its name and the function that logs it. One function signature
// lets the loop treat all rows alike; LogException takes an exception object, so its row wraps the
// message in one.
struct TypeCase {
    LogType type;
    int32_t value;
    const char* name;
    void (*log)(std::string_view, std::string_view);
};

const TypeCase kTypes[] = {
    {LogType::Error, 0, "Error", &Debug::LogError},
    {LogType::Assert, 1, "Assert", &Debug::LogAssertion},
    {LogType::Warning, 2, "Warning", &Debug::LogWarning},
    {LogType::Log, 3, "Log", &Debug::Log},
    {LogType::Exception, 4, "Exception",
        [](std::string_view message, std::string_view stackTrace) {
            Debug::LogException(std::runtime_error(std::string(message)), stackTrace);
        }},
};

TEST_F(Logs, EachTypeGoesToStderrAndToTheHooks)
{
    for (const auto& c : kTypes) {
        SCOPED_TRACE(c.name);
        // The fixture lives through the whole loop, so entries of the row before must go.
        received.clear();
        EXPECT_EQ(static_cast<int32_t>(c.type), c.value);
        EXPECT_EQ(LogTypeName(c.type), c.name);
        testing::internal::CaptureStderr();
        c.log("sea is calm", "at Harbour.Update");
        const std::string written = testing::internal::GetCapturedStderr();
        // The stack trace follows on a line of its own. When it is empty that line is left out, as
        // the worker thread test shows.
        EXPECT_EQ(written, std::string("[") + c.name + "] sea is calm\nat Harbour.Update\n");
        EXPECT_EQ(received, (std::vector<Entry> {{"sea is calm", "at Harbour.Update", c.type}}));
    }
}

TEST_F(Logs, AWorkerThreadMessageReachesStderrButNoHook)
{
    EXPECT_TRUE(Thread::IsMainThread());
    // Starts as true so that the check below fails if the worker never sets it.
    bool workerIsMain = true;
    testing::internal::CaptureStderr();
    std::thread worker([&workerIsMain] {
        workerIsMain = Thread::IsMainThread();
        Debug::LogError("unpack failed");
    });
    // Joining before the main thread logs fixes the order of the two lines in stderr.
    worker.join();
    Debug::LogError("main failed");
    const std::string written = testing::internal::GetCapturedStderr();

    EXPECT_FALSE(workerIsMain);
    EXPECT_EQ(written, "[Error] unpack failed\n[Error] main failed\n");
    EXPECT_EQ(received, (std::vector<Entry> {{"main failed", "", LogType::Error}}));
}

TEST_F(Logs, TheLoggerSwitchDropsMessages)
{
    Debug::unityLogger.logEnabled = false;
    testing::internal::CaptureStderr();
    Debug::LogError("dropped");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_TRUE(received.empty());
    // The switch is global and would silence later tests. The checks above do not end the test
    // when they fail, so this line is still reached.
    Debug::unityLogger.logEnabled = true;
    Debug::Log("kept");
    EXPECT_EQ(received.size(), 1u);
}

TEST_F(Logs, ARemovedHookHearsNothing)
{
    Application::RemoveLogMessageReceived(hook);
    Debug::Log("after removal");
    EXPECT_TRUE(received.empty());
}

// The second hook logs a warning and then throws. Both follow-up messages go to stderr alone, so
// calls stays at 1 and the fixture's hook hears just "first".
TEST_F(Logs, AHookThatLogsOrThrowsDoesNotFeedItself)
{
    int calls = 0;
    Application::AddLogMessageReceived([&calls](const std::string&, const std::string&, LogType) {
        ++calls;
        Debug::LogWarning("logged by a hook");
        throw std::runtime_error("hook failed");
    });
    testing::internal::CaptureStderr();
    Debug::Log("first");
    const std::string written = testing::internal::GetCapturedStderr();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(received, (std::vector<Entry> {{"first", "", LogType::Log}}));
    // The original message comes first, so stderr is written before the hooks run.
    EXPECT_EQ(written, "[Log] first\n[Warning] logged by a hook\n[Exception] hook failed\n");
}

TEST(ThreadIds, CountFromOneAndDifferPerThread)
{
    const int32_t here = Thread::CurrentId();
    EXPECT_GE(here, 1);
    EXPECT_EQ(Thread::CurrentId(), here);
    // Zero is not a valid id, so the check below fails if the thread does not store one.
    int32_t there = 0;
    std::thread([&there] { there = Thread::CurrentId(); }).join();
    EXPECT_GE(there, 1);
    EXPECT_NE(there, here);
}

TEST_F(Logs, TheThreadThatMadeThePlayerIsMain)
{
    EXPECT_EQ(Thread::MainId(), Thread::CurrentId());
    // Fails if another thread takes an id before this one.
    EXPECT_EQ(Thread::MainId(), 1); // the test's first engine call made the first player
}

} // namespace
