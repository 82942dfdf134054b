/*
 * Checks that a worker pool runs jobs side by side, and that ending it signals running jobs to
 * stop and drops the waiting ones. Promises mark the points the tests wait for, so no sleeping is
 * needed.
 */
#include "Engine/WorkerPool.h"

#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <future>
#include <mutex>

namespace {

TEST(WorkerPool, RunsTwoJobsAtOnce)
{
    Engine::WorkerPool pool(2);
    // Each job waits for the other: both finish only if they run side by side.
    std::mutex mutex;
    std::condition_variable both;
    int arrived = 0;
    std::promise<void> first, second;
    auto job = [&](std::promise<void>& done) {
        return [&](std::stop_token) {
            std::unique_lock lock(mutex);
            arrived++;
            both.notify_all();
            // The second job to arrive finds the count at 2 and passes without waiting. With a
            // single worker the first would wait forever.
            both.wait(lock, [&] { return arrived == 2; });
            done.set_value();
        };
    };
    pool.Queue(job(first));
    pool.Queue(job(second));
    first.get_future().wait();
    second.get_future().wait();
}

TEST(WorkerPool, ShutdownStopsRunningJobsAndDropsQueuedOnes)
{
    auto pool = std::make_unique<Engine::WorkerPool>(1);
    std::promise<void> started;
    std::atomic<bool> sawStop = false;
    pool->Queue([&](std::stop_token stop) {
        started.set_value();
        while (!stop.stop_requested())
            std::this_thread::yield();
        sawStop = true;
    });
    // A job that never runs is still destroyed, so what it holds is let go.
    auto held = std::make_shared<int>(1);
    std::atomic<bool> ran = false;
    pool->Queue([&ran, held](std::stop_token) { ran = true; });
    // The only worker is now busy, so the second job must still be queued when the pool goes.
    started.get_future().wait();
    std::weak_ptr<int> watch = held;
    // Leaves the queued job's copy as the last owner.
    held.reset();
    pool.reset();
    EXPECT_TRUE(sawStop);
    EXPECT_FALSE(ran);
    EXPECT_TRUE(watch.expired());
}

TEST(WorkerPool, JobsQueuedAfterShutdownAreDropped)
{
    Engine::WorkerPool pool(2);
    pool.Shutdown();
    bool ran = false;
    pool.Queue([&](std::stop_token) { ran = true; });
    pool.Shutdown();
    EXPECT_FALSE(ran);
}

} // namespace
