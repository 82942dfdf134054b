#include "Scr/Mode/AsyncArgs.h"

#include <algorithm>
#include <cmath>

double AsyncArgs::Progress(int64_t cur, int64_t total)
{
    if (total <= 0) return 0;
    // One division, then round-half-even at the fourth place (the default rounding mode).
    double scaled = std::nearbyint(double(cur) * 10000.0 / double(total));
    return std::clamp(scaled / 10000.0, 0.0, 1.0);
}

std::optional<std::string> AsyncArgs::GetError() const
{
    std::lock_guard lock(mutex_);
    return error_;
}

void AsyncArgs::SetError(std::optional<std::string> text)
{
    std::lock_guard lock(mutex_);
    error_ = std::move(text);
}

void AsyncArgs::Report(int64_t cur, int64_t total)
{
    SetCur(cur);
    SetTotal(total);
    SetProgress(Progress(cur, total));
    SetIsDone(false);
}

void AsyncArgs::Finish()
{
    SetIsDone(true);
}

void AsyncArgs::Fail(std::string message)
{
    SetError(std::move(message));
}

void AsyncArgs::BeginJob()
{
    std::lock_guard lock(mutex_);
    jobs_++;
}

void AsyncArgs::EndJob()
{
    {
        std::lock_guard lock(mutex_);
        // A job that ended without a result was cancelled or dropped by its pool at shutdown.
        if (!isDone_.load(std::memory_order_acquire) && !error_) error_ = kCancelled;
        jobs_--;
    }
    ended_.notify_all();
}

void AsyncArgs::Cancel()
{
    cancel_.store(true, std::memory_order_release);
    std::unique_lock lock(mutex_);
    ended_.wait(lock, [&] { return jobs_ == 0; });
}
