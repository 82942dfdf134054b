#include "Engine/WorkerPool.h"

namespace Engine {

WorkerPool::WorkerPool(size_t threads)
{
    for (size_t i = 0; i < threads; i++)
        threads_.emplace_back([this, token = stop_.get_token()] { Run(token); });
}

WorkerPool::~WorkerPool()
{
    Shutdown();
}

WorkerPool& WorkerPool::Shared()
{
    static WorkerPool pool(2);
    return pool;
}

void WorkerPool::Queue(Job job)
{
    {
        std::lock_guard lock(mutex_);
        if (stopping_) return;
        jobs_.push_back(std::move(job));
    }
    wake_.notify_one();
}

void WorkerPool::Shutdown()
{
    std::deque<Job> dropped;
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        dropped.swap(jobs_);
    }
    stop_.request_stop();
    wake_.notify_all();
    for (auto& thread : threads_)
        if (thread.joinable()) thread.join();
    threads_.clear();
}

void WorkerPool::Run(std::stop_token stop)
{
    for (;;) {
        Job job;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [&] { return stopping_ || !jobs_.empty(); });
            if (stopping_) return;
            job = std::move(jobs_.front());
            jobs_.pop_front();
        }
        job(stop);
    }
}

} // namespace Engine
