/*
 * Runs one asio context on a background thread that the first Context call starts. The work guard
 * keeps run() from returning while no work is pending.
 */
#include "Engine/IoThread.h"

#include "Engine/Debug.h"

#include <asio/executor_work_guard.hpp>

#include <thread>

namespace Engine {

namespace {

class Runner {
public:
    Runner()
        : work_(asio::make_work_guard(context_))
        , thread_([this] { Run(); })
    {
    }
    ~Runner()
    {
        work_.reset();
        context_.stop();
        thread_.join();
    }

    asio::io_context& Context() { return context_; }

private:
    void Run()
    {
        // A handler that throws must not end the thread every socket and timer relies on.
        while (true) {
            try {
                // After a handler throws, run() may simply be called again; it returns normally
                // once the destructor stops the context.
                context_.run();
                return;
            } catch (const std::exception& e) {
                Debug::LogException(e);
            }
        }
    }

    // The order of these members matters: the thread uses the context as soon as it starts, so it
    // is declared last.
    asio::io_context context_;
    asio::executor_work_guard<asio::io_context::executor_type> work_;
    std::thread thread_;
};

} // namespace

asio::io_context& IoThread::Context()
{
    static Runner runner;
    return runner.Context();
}

} // namespace Engine
