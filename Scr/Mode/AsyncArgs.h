#pragma once
// The progress and result record of a background zip job: written by the job on a worker thread,
// polled by the main thread and the scripts. Every field starts at zero, false or none.

#include "Engine/System/Callbacks.h"
#include "Lua/LuaValue.h"
#include "Scr/Mode/ZipArchiver.h"

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>

class AsyncArgs {
public:
    static constexpr const char* kCancelled = ZipArchiver::kCancelled; // the error of a cancelled job

    // cur / total rounded to 4 places, ties to even; 0 while total is 0, never above 1.
    static double Progress(int64_t cur, int64_t total);

    // The fields as the scripts read and write them. Any thread.
    int64_t GetCur() const { return cur_.load(std::memory_order_acquire); }
    void SetCur(int64_t v) { cur_.store(v, std::memory_order_release); }
    int64_t GetTotal() const { return total_.load(std::memory_order_acquire); }
    void SetTotal(int64_t v) { total_.store(v, std::memory_order_release); }
    double GetProgress() const { return progress_.load(std::memory_order_acquire); }
    void SetProgress(double v) { progress_.store(v, std::memory_order_release); }
    bool GetIsDone() const { return isDone_.load(std::memory_order_acquire); }
    void SetIsDone(bool v) { isDone_.store(v, std::memory_order_release); }
    std::optional<std::string> GetError() const;
    void SetError(std::optional<std::string> text);

    // Carried for the scripts, never read or written by a job; main thread only.
    Lua::Value arg;
    System::Action_string complete;
    System::Action loadAction;

    // A job's reports: cur, total, progress, then isDone false, in that order.
    void Report(int64_t cur, int64_t total);
    // The job's end, once every file it opened is closed: done, or failed with a message.
    void Finish();
    void Fail(std::string message);

    // A job's hold on the record from queueing to its end; a job that ends without finishing
    // (dropped at shutdown) fails as cancelled.
    void BeginJob();
    void EndJob();
    bool CancelRequested() const { return cancel_.load(std::memory_order_acquire); }
    // Asks the running or queued job to stop and returns once it has ended and closed its files;
    // its error then reads "cancelled" unless it had already finished. Not the job's own thread.
    void Cancel();

private:
    std::atomic<int64_t> cur_ {0};
    std::atomic<int64_t> total_ {0};
    std::atomic<double> progress_ {0};
    std::atomic<bool> isDone_ {false};
    std::atomic<bool> cancel_ {false};

    mutable std::mutex mutex_; // guards error_ and jobs_; the job's thread and the main thread
    std::condition_variable ended_;
    std::optional<std::string> error_;
    int jobs_ = 0;
};
