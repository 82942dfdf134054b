#pragma once
// A small pool of worker threads for background jobs (the zip jobs). Jobs run in the order they
// were queued; at shutdown every job is told to stop, jobs not yet started are dropped and the
// threads are joined, so no job outlives the pool.

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <stop_token>
#include <thread>
#include <vector>

namespace Engine {

class WorkerPool {
public:
    // A job receives the pool's stop token, which is set at shutdown.
    using Job = std::function<void(std::stop_token)>;

    explicit WorkerPool(size_t threads);
    ~WorkerPool();
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    // The process's pool of two threads; it starts on first use and shuts down when the process ends.
    static WorkerPool& Shared();

    // Any thread; a job queued after shutdown is dropped.
    void Queue(Job job);
    // Stops and joins; jobs still queued are dropped (destroyed on the calling thread).
    void Shutdown();

private:
    void Run(std::stop_token stop);

    std::mutex mutex_; // guards jobs_ and stopping_; taken by every thread
    std::condition_variable_any wake_;
    std::deque<Job> jobs_;
    bool stopping_ = false;
    std::stop_source stop_;
    std::vector<std::jthread> threads_; // touched by the owner's thread only
};

} // namespace Engine
