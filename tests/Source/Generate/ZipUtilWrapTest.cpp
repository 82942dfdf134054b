/*
 * Packs, lists and unpacks real archives in a temporary folder through the script bindings. The
 * direct calls report through optional callbacks, while the background calls return a record that
 * the script polls for progress, completion or an error. The last tests cover that record itself:
 * which fields a script may write, and when the script values it holds are let go after a worker
 * has dropped it.
 */
#include "Source/Generate/AsyncArgsWrap.h"
#include "Source/Generate/ZipUtilWrap.h"

#include "Scr/Mode/AsyncArgs.h"
#include "Support/DelegateState.h"
#include "Support/PoolGate.h"
#include "Support/TempDir.h"
#include "Support/WaitFor.h"
#include "Support/ZipTools.h"

#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace {

// Members are built before the constructor body runs, so the state is already registered when dir
// is set. The state is declared after the folder and so is destroyed first.
class ZipScript : public ::testing::Test {
protected:
    ZipScript()
    {
        DelegateFactory::Init();
        s.SetGlobal("dir", dir.Path().string());
        // The two files hold 5 and 4 bytes; the polling test relies on their sum of 9.
        WriteFile(dir.Path() / "src/a.txt", "alpha");
        WriteFile(dir.Path() / "src/sub/b.txt", "beta");
    }

    TempDir dir;
    ScriptState s {{&RegisterDelegateModules, &ZipUtilWrap::Register, &AsyncArgsWrap::Register}};
};

TEST_F(ZipScript, EveryShortenedFormWorks)
{
    // The order matters: d1.zip and d5.zip must be packed before they are listed or unpacked.
    // Unpacking the password-protected d5.zip without its password goes to the error callback and
    // raises no script error, so that step still returns an empty string.
    const char* kSteps[] = {
        "ZipUtil.PackFile(dir .. '/src/a.txt', dir .. '/1.zip')",
        "ZipUtil.PackFile(dir .. '/src/a.txt', dir .. '/2.zip', nil)",
        "ZipUtil.PackFile(dir .. '/src/a.txt', dir .. '/3.zip', nil, nil)",
        "ZipUtil.PackFile(dir .. '/src/a.txt', dir .. '/4.zip', nil, nil, 9)",
        "ZipUtil.PackFile(dir .. '/src/a.txt', dir .. '/5.zip', nil, nil, 0, 'pw')",
        "ZipUtil.PackDirectory(dir .. '/src', dir .. '/d1.zip')",
        "ZipUtil.PackDirectory(dir .. '/src', dir .. '/d2.zip', nil)",
        "ZipUtil.PackDirectory(dir .. '/src', dir .. '/d3.zip', nil, System.Action(function() done = true end))",
        "ZipUtil.PackDirectory(dir .. '/src', dir .. '/d4.zip', nil, nil, -1)",
        "ZipUtil.PackDirectory(dir .. '/src', dir .. '/d5.zip', nil, nil, 6, 'pw')",
        "ZipUtil.UnpackFile(dir .. '/u1', dir .. '/d1.zip')",
        "ZipUtil.UnpackFile(dir .. '/u2', dir .. '/d1.zip', nil)",
        "ZipUtil.UnpackFile(dir .. '/u3', dir .. '/d1.zip', nil, nil)",
        "ZipUtil.UnpackFile(dir .. '/u4', dir .. '/d5.zip', nil, nil, 'pw')",
        "ZipUtil.UnpackFile(dir .. '/u5', dir .. '/d5.zip', nil, System.Action_string(function(e) failed = e end))",
        "list = ZipUtil.GetFileList(dir .. '/d1.zip')",
        "ZipUtil.GetFileList(dir .. '/none.zip', System.Action_string(function(e) missing = e end))",
        "ZipUtil.GetFileList(dir .. '/d5.zip', nil, 'pw')",
        "util = ZipUtil.New()",
    };
    for (const char* step : kSteps) {
        SCOPED_TRACE(step);
        EXPECT_EQ(s.Run(step), "");
    }
    EXPECT_TRUE(s.True("done"));
    EXPECT_TRUE(s.True("list.Length == 2 and list[0] == 'a.txt' and list[1] == 'sub/b.txt'"));
    EXPECT_TRUE(s.True("missing == 'unpack failed!\\n' .. dir .. '/none.zip is not found!'"));
    EXPECT_TRUE(s.True("failed:find(' UnpackFile fail!\\n', 1, true) ~= nil"));
    // u5 is left out because its unpacking is the one meant to fail.
    for (const char* folder : {"u1", "u2", "u3", "u4"})
        EXPECT_EQ(ReadTree(dir.Path() / folder), ReadTree(dir.Path() / "src")) << folder;
}

TEST_F(ZipScript, WrongArgumentsGiveTheBindingErrors)
{
    // In the last row the third argument is a string where the shorter valid call below has nil.
    const std::pair<const char*, const char*> kCases[] = {
        {"ZipUtil.PackFile('a')", "invalid arguments to method: ZipUtil.PackFile"},
        {"ZipUtil.GetFileList()", "invalid arguments to method: ZipUtil.GetFileList"},
        {"ZipUtil.UnpackFileAsync('a', 'b', 'c', 'd')", "invalid arguments to method: ZipUtil.UnpackFileAsync"},
    };
    for (const auto& [code, text] : kCases) {
        SCOPED_TRACE(code);
        std::string error = s.Run(code);
        EXPECT_NE(error.find(text), std::string::npos) << error;
    }
}

TEST_F(ZipScript, AScriptPollsABackgroundJob)
{
    ASSERT_EQ(s.Run("rec = ZipUtil.PackDirectoryAsync(dir .. '/src', dir .. '/j.zip')"), "");
    ASSERT_TRUE(WaitFor([&] { return s.True("rec.isDone"); }));
    // The byte counts are compared as text because they reach the script as 64-bit values, not
    // plain numbers. 5 + 4 bytes gives 9 of 9 and a progress of 1.
    EXPECT_TRUE(s.True("tostring(rec.cur) == '9' and tostring(rec.total) == '9' and rec.progress == 1"));
    ASSERT_EQ(s.Run("un = ZipUtil.UnpackFileAsync(dir .. '/out', dir .. '/j.zip', nil)"), "");
    ASSERT_TRUE(WaitFor([&] { return s.True("un.isDone"); }));
    EXPECT_TRUE(s.True("un.error == nil"));
    ASSERT_EQ(s.Run("bad = ZipUtil.UnpackFileAsync(dir .. '/out', dir .. '/none.zip')"), "");
    ASSERT_TRUE(WaitFor([&] { return s.True("bad.error ~= nil"); }));
    // A failed job sets error but leaves isDone false, so a script that polls isDone alone would
    // wait for ever.
    EXPECT_TRUE(s.True("bad.isDone == false"));
}

TEST_F(ZipScript, TheRecordsFieldsAreTheScriptsToWrite)
{
    const char* kChecks[] = {
        "a.cur ~= nil and tostring(a.cur) == '0' and tostring(a.total) == '0'",
        "a.progress == 0 and a.isDone == false and a.arg == nil and a.error == nil",
        "a.complete == nil and a.loadAction == nil",
    };
    ASSERT_EQ(s.Run("a = AsyncArgs.New()"), "");
    for (const char* check : kChecks)
        EXPECT_TRUE(s.True(check)) << check;
    // cur takes a plain number and total an int64; both read back as 64-bit values.
    ASSERT_EQ(s.Run("a.cur = 5 a.total = int64.new(10) a.progress = 0.5 a.isDone = true a.arg = {x = 1} "
                    "a.error = 'oops' a.loadAction = function() loaded = true end "
                    "a.complete = function(t) got = t end"),
        "");
    EXPECT_TRUE(s.True("tostring(a.cur) == '5' and tostring(a.total) == '10' and a.progress == 0.5"));
    EXPECT_TRUE(s.True("a.isDone and a.arg.x == 1 and a.error == 'oops'"));
    // The callbacks are carried as callbacks: native code can invoke them.
    auto record = s.Eval<std::shared_ptr<AsyncArgs>>("a");
    record->loadAction();
    record->complete(std::string("t"));
    ASSERT_EQ(s.Run("a.error = nil"), "");
    EXPECT_TRUE(s.True("loaded and got == 't' and a.error == nil"));
}

TEST_F(ZipScript, ReferencesAJobDropsAreReleasedOnTheMainThread)
{
    // A weak pointer shows when the last native owner is gone without keeping the record alive
    // itself.
    std::weak_ptr<AsyncArgs> watch;
    {
        // While the gate is in scope the pool does not get to the job, so the script can fill in
        // and drop the record before a worker touches it.
        PoolGate gate;
        // The weak table watches rec.arg without holding it, so the entry turns nil once nothing
        // else refers to that table.
        ASSERT_EQ(s.Run("local rec = ZipUtil.UnpackFileAsync(dir .. '/out', dir .. '/none.zip') "
                        "rec.arg = {} rec.loadAction = function() end "
                        "weak = setmetatable({rec.arg}, {__mode = 'v'}) "
                        "held = rec"),
            "");
        watch = s.Eval<std::shared_ptr<AsyncArgs>>("held");
        // Clears the global through which Eval read the record; left set, it would keep the record
        // reachable from the script.
        lua_pushnil(s.state.L());
        lua_setglobal(s.state.L(), "__result");
        // Two passes are needed: the first runs the finalizer of the script's handle, and the
        // second can free what that left behind.
        ASSERT_EQ(s.Run("held = nil collectgarbage() collectgarbage()"), "");
        EXPECT_FALSE(watch.expired()); // the queued job holds the record
    }
    // The gate has closed its scope, so the job runs, fails on the missing archive and drops the
    // last reference.
    ASSERT_TRUE(WaitFor([&] { return watch.expired(); }));
    // The worker let the record go; its references wait for the main thread.
    ASSERT_EQ(s.Run("collectgarbage() collectgarbage()"), "");
    EXPECT_TRUE(s.True("weak[1] ~= nil"));
    // Collect releases the waiting references on this thread; only after that can the next
    // collection clear the weak entry.
    s.state.Collect();
    ASSERT_EQ(s.Run("collectgarbage() collectgarbage()"), "");
    EXPECT_TRUE(s.True("weak[1] == nil"));
}

} // namespace
