/*
 * Parks one job on each of a fixed number of workers and returns control to the test once they all
 * wait. One mutex and condition variable serve both directions: jobs report through held_, and the
 * test releases them through open_.
 */
#pragma once
// Holds every thread of the shared worker pool until opened, so a test can queue jobs that cannot
// start yet.

#include "Engine/WorkerPool.h"

#include <condition_variable>
#include <mutex>

class PoolGate {
public:
    // The constructor waits until this many jobs run at once, so a pool with fewer workers would
    // block it forever.
    static constexpr int kThreads = 2;

    PoolGate()
    {
        for (int i = 0; i < kThreads; i++)
            Engine::WorkerPool::Shared().Queue([this](std::stop_token) {
                std::unique_lock lock(mutex_);
                held_++;
                changed_.notify_all();
                changed_.wait(lock, [&] { return open_; });
                held_--;
                changed_.notify_all();
            });
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [&] { return held_ == kThreads; });
    }
    ~PoolGate()
    {
        Open();
        std::unique_lock lock(mutex_);
        // The jobs use this object's mutex and counters, so destruction waits until the last one
        // has counted itself out.
        changed_.wait(lock, [&] { return held_ == 0; });
    }
    PoolGate(const PoolGate&) = delete;
    PoolGate& operator=(const PoolGate&) = delete;

    void Open()
    {
        std::lock_guard lock(mutex_);
        open_ = true;
        changed_.notify_all();
    }

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    int held_ = 0;
    bool open_ = false;
};
