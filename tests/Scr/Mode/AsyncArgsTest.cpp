/*
 * Checks the progress record of an asynchronous job: how counts become a rounded fraction, what a
 * report changes, and which error is left when a job ends.
 */
#include "Scr/Mode/AsyncArgs.h"

#include <gtest/gtest.h>

namespace {

TEST(AsyncArgs, ProgressIsRoundedToFourPlacesWithTiesToEven)
{
    struct Case {
        int64_t cur, total;
        double progress;
    };
    // The values are compared exactly, so the result must be the very double that the four-place
    // literal gives. In the last row both counts have 32 zero low bits; cut to 32 bits they would
    // give 0 instead of 0.3333.
    const Case kCases[] = {
        {1, 3, 0.3333},
        {2, 3, 0.6667},
        {0, 0, 0},
        {7, 0, 0},
        {1, 20000, 0}, // 0.5 at the fourth place goes to the even 0
        {3, 20000, 0.0002}, // 1.5 goes to 2
        {5, 20000, 0.0002}, // 2.5 goes to 2
        {3, 3, 1},
        {4, 3, 1}, // never above 1
        {int64_t(1) << 40, int64_t(3) << 40, 0.3333},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(std::to_string(c.cur) + "/" + std::to_string(c.total));
        EXPECT_EQ(AsyncArgs::Progress(c.cur, c.total), c.progress);
    }
}

TEST(AsyncArgs, AReportSetsTheCountsAndClearsDone)
{
    AsyncArgs record;
    EXPECT_EQ(record.GetCur(), 0);
    EXPECT_EQ(record.GetTotal(), 0);
    EXPECT_EQ(record.GetProgress(), 0);
    EXPECT_FALSE(record.GetIsDone());
    EXPECT_EQ(record.GetError(), std::nullopt);
    // Set first because a new record is not done anyway; otherwise the check after the report
    // would prove nothing.
    record.SetIsDone(true);
    record.Report(int64_t(1) << 33, int64_t(3) << 33);
    EXPECT_EQ(record.GetCur(), int64_t(1) << 33);
    EXPECT_EQ(record.GetTotal(), int64_t(3) << 33);
    EXPECT_EQ(record.GetProgress(), 0.3333);
    EXPECT_FALSE(record.GetIsDone());
}

// EndJob fills in the cancelled error when neither Finish nor Fail came before it, and leaves
// their outcome alone otherwise.
TEST(AsyncArgs, AJobThatEndsWithoutAResultIsCancelled)
{
    AsyncArgs dropped;
    dropped.BeginJob();
    dropped.EndJob();
    EXPECT_EQ(dropped.GetError(), AsyncArgs::kCancelled);

    AsyncArgs done;
    done.BeginJob();
    done.Finish();
    done.EndJob();
    EXPECT_EQ(done.GetError(), std::nullopt);

    AsyncArgs failed;
    failed.BeginJob();
    failed.Fail("broken");
    failed.EndJob();
    EXPECT_EQ(failed.GetError(), "broken");
    // Without a job, cancel returns at once.
    AsyncArgs idle;
    idle.Cancel();
    EXPECT_EQ(idle.GetError(), std::nullopt);
}

} // namespace
