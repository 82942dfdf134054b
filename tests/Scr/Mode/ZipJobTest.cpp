// Background zip jobs on the worker pool, polled as the main thread polls them.
#include "Scr/Mode/AsyncArgs.h"
#include "Scr/Mode/ZipUtil.h"

#include "Support/PoolGate.h"
#include "Support/TempDir.h"
#include "Support/WaitFor.h"
#include "Support/ZipTools.h"
#include "Zip/ZipCodePage.h"

#include <gtest/gtest.h>

#include <thread>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Gives each test its own temporary folder and the means to watch a job from outside: its record
// and the files the process holds open. The jobs run on worker threads, so a test must wait with
// Ended before it reads results or deletes files.
class ZipJobTest : public ::testing::Test {
protected:
    fs::path P(const std::string& relative) const { return dir.Path() / relative; }

    // Polls as the login scene does, until the record is done or failed.
    static bool Ended(const AsyncArgs& record)
    {
        // A record ends in one of two ways, done or with an error, so waiting for done alone would
        // hang until the time limit when a job fails.
        return WaitFor([&] { return record.GetIsDone() || record.GetError(); });
    }

    // The files this process has open under the test's folder.
    std::vector<std::string> OpenFiles() const
    {
        // Reads the process's descriptor links under /proc, so it works on Linux only. A
        // descriptor can vanish between the listing and the lookup, for instance when another
        // thread closes it, and such entries are skipped.
        std::vector<std::string> open;
        for (const auto& fd : fs::directory_iterator("/proc/self/fd")) {
            std::error_code ec;
            const std::string target = fs::read_symlink(fd.path(), ec).string();
            if (!ec && target.starts_with(dir.Path().string())) open.push_back(target);
        }
        return open;
    }

    // Covers a tiny file, one large enough to take many reads, and an empty one whose folder and
    // name are not ASCII. Together they hold 3 + 3145728 + 0 = 3145731 bytes.
    void MakeTree() const
    {
        WriteFile(P("src/a.txt"), "sea");
        WriteFile(P("src/nested/big.bin"), RandomBytes(3 << 20));
        WriteFile(P("src/海/空.txt"), "");
    }

    TempDir dir;
};

TEST_F(ZipJobTest, PackAndUnpackJobsRoundTrip)
{
    MakeTree();
    auto pack = ZipUtil::PackDirectoryAsync(P("src").string(), P("t.zip").string(), 6, "pw");
    ASSERT_TRUE(Ended(*pack));
    EXPECT_TRUE(pack->GetIsDone());
    EXPECT_EQ(pack->GetError(), std::nullopt);
    // Progress counts the bytes of the source files, not the compressed size, so the sum is known
    // beforehand.
    EXPECT_EQ(pack->GetCur(), (3 << 20) + 3);
    EXPECT_EQ(pack->GetTotal(), (3 << 20) + 3);
    EXPECT_EQ(pack->GetProgress(), 1.0);

    auto unpack = ZipUtil::UnpackFileAsync(P("dst").string(), P("t.zip").string(), "pw");
    ASSERT_TRUE(Ended(*unpack));
    EXPECT_TRUE(unpack->GetIsDone());
    EXPECT_EQ(unpack->GetError(), std::nullopt);
    EXPECT_EQ(unpack->GetCur(), unpack->GetTotal());
    EXPECT_EQ(ReadTree(P("dst")), ReadTree(P("src")));

    auto single = ZipUtil::PackFileAsync(P("src/a.txt").string(), P("one.zip").string(), 9, std::nullopt);
    ASSERT_TRUE(Ended(*single));
    EXPECT_TRUE(single->GetIsDone());
    // A single file is stored under its bare name, without the src folder it came from.
    EXPECT_EQ(*ZipUtil::GetFileList(P("one.zip").string(), {}, std::nullopt), std::vector<std::string> {"a.txt"});
}

// With a total of 0 the progress stays 0.0 even though the job is done, so a caller must look at
// GetIsDone and not wait for progress to reach 1.0.
TEST_F(ZipJobTest, AnEmptyFolderIsDoneWithNothingCounted)
{
    fs::create_directories(P("empty"));
    auto record = ZipUtil::PackDirectoryAsync(P("empty").string(), P("e.zip").string(), -1, std::nullopt);
    ASSERT_TRUE(Ended(*record));
    EXPECT_TRUE(record->GetIsDone());
    EXPECT_EQ(record->GetCur(), 0);
    EXPECT_EQ(record->GetTotal(), 0);
    EXPECT_EQ(record->GetProgress(), 0.0);
}

TEST_F(ZipJobTest, EveryFailureEndsTheRecord)
{
    WriteFile(P("a.txt"), "a");
    // Unpacked into dst, this entry's name would lead one level up, to evil.txt beside dst.
    WriteRawZip(P("evil.zip"), {{"../evil.txt", "x"}});
    struct Case {
        const char* name;
        std::shared_ptr<AsyncArgs> record;
        std::string error; // the start of the expected text
    };
    // Filling the table already queues all five jobs, so the input files above must exist first.
    // The jobs may run side by side while the loop waits for them one after another.
    const Case kCases[] = {
        {"missing file", ZipUtil::PackFileAsync(P("no.txt").string(), P("1.zip").string(), 6, std::nullopt),
            "file to pack is not found!"},
        {"missing folder", ZipUtil::PackDirectoryAsync(P("no").string(), P("2.zip").string(), 6, std::nullopt),
            "pack failed!\n" + P("no/").string() + " is not found!"},
        {"bad level", ZipUtil::PackFileAsync(P("a.txt").string(), P("3.zip").string(), 11, std::nullopt),
            "invalid compression level 11"},
        {"missing archive", ZipUtil::UnpackFileAsync(P("dst").string(), P("no.zip").string(), std::nullopt),
            "unpack failed!\n" + P("no.zip").string() + " is not found!"},
        {"zip slip", ZipUtil::UnpackFileAsync(P("dst").string(), P("evil.zip").string(), std::nullopt),
            P("dst/").string() + " UnpackFile fail!\n"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(Ended(*c.record));
        EXPECT_FALSE(c.record->GetIsDone());
        ASSERT_TRUE(c.record->GetError());
        EXPECT_EQ(c.record->GetError()->rfind(c.error, 0), 0u) << *c.record->GetError();
    }
    // The error alone would not show that nothing was written, so the place the entry points to is
    // checked as well.
    EXPECT_FALSE(fs::exists(P("evil.txt")));
}

TEST_F(ZipJobTest, OnceDoneTheFilesAreClosedAndCanBeDeleted)
{
    MakeTree();
    // Closing a file just after reporting done would only be caught now and then, hence ten
    // rounds.
    for (int round = 0; round < 10; round++) {
        SCOPED_TRACE(round);
        auto pack = ZipUtil::PackDirectoryAsync(P("src").string(), P("r.zip").string(), 1, std::nullopt);
        ASSERT_TRUE(Ended(*pack));
        // Looked at right after the record ends, with no further wait: the job has to close its
        // files before it reports done.
        EXPECT_TRUE(OpenFiles().empty());
        auto unpack = ZipUtil::UnpackFileAsync(P("dst").string(), P("r.zip").string(), std::nullopt);
        ASSERT_TRUE(Ended(*unpack));
        ASSERT_TRUE(unpack->GetIsDone());
        EXPECT_TRUE(OpenFiles().empty());
        EXPECT_TRUE(fs::remove(P("r.zip")));
        EXPECT_GT(fs::remove_all(P("dst")), 0u);
    }
}

// The gate keeps both jobs queued while they are cancelled. Cancel waits for its job to end, so it
// is called from a second thread; on this one it would block before the gate could open.
TEST_F(ZipJobTest, CancelEndsAQueuedJobOnceItsFilesAreClosed)
{
    MakeTree();
    // Packed directly and before the gate exists, since the unpack job needs a finished archive.
    ZipUtil::PackDirectory(P("src").string(), P("c.zip").string(), {}, {}, 6, std::nullopt);
    std::shared_ptr<AsyncArgs> unpack, pack;
    // Declared outside the gate's block so that it can be joined after the gate has opened.
    std::thread canceller;
    {
        PoolGate gate;
        unpack = ZipUtil::UnpackFileAsync(P("dst").string(), P("c.zip").string(), std::nullopt);
        pack = ZipUtil::PackDirectoryAsync(P("src").string(), P("c2.zip").string(), 6, std::nullopt);
        canceller = std::thread([&] {
            unpack->Cancel();
            pack->Cancel();
        });
        // Only the first record is checked, because the thread may still be waiting in its Cancel
        // and not have reached the second.
        ASSERT_TRUE(WaitFor([&] { return unpack->CancelRequested(); }));
    }
    canceller.join();
    // Read without polling: once the thread is joined, both Cancel calls have returned and both
    // records must have ended.
    for (const auto& record : {unpack, pack}) {
        EXPECT_EQ(record->GetError(), "cancelled");
        EXPECT_FALSE(record->GetIsDone());
    }
    EXPECT_TRUE(OpenFiles().empty());
    EXPECT_TRUE(ReadTree(P("dst")).empty());
}

TEST_F(ZipJobTest, CancelAfterTheEndChangesNothing)
{
    WriteFile(P("a.txt"), "a");
    auto record = ZipUtil::PackFileAsync(P("a.txt").string(), P("a.zip").string(), 6, std::nullopt);
    ASSERT_TRUE(Ended(*record));
    // The job has already finished, so Cancel must neither replace the result with an error nor
    // wait for anything.
    record->Cancel();
    EXPECT_TRUE(record->GetIsDone());
    EXPECT_EQ(record->GetError(), std::nullopt);
}

TEST_F(ZipJobTest, QueueingAnUnpackSetsTheCodePageToUtf8)
{
    Zip::ZipCodePage::SetDefault("GBK");
    auto record = ZipUtil::UnpackFileAsync(P("dst").string(), P("none.zip").string(), std::nullopt);
    // Checked before waiting for the job, since the code page has to change in the queueing call
    // itself. That the archive does not exist makes no difference.
    EXPECT_EQ(Zip::ZipCodePage::Default(), "UTF-8");
    // Waits so that the job does not outlive the test and its folder.
    ASSERT_TRUE(Ended(*record));
}

} // namespace
