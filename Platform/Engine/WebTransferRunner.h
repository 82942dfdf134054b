#pragma once
// The one thread that runs every web transfer: a libcurl multi handle that it alone drives, so the
// main thread never waits on the network. Transfers are handed over ready to go; each one's completion
// runs on this thread once curl is done with it.

#include <curl/curl.h>

#include <functional>
#include <mutex>
#include <thread>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Engine {

class WebTransferRunner {
public:
    using Completion = std::function<void(CURLcode)>;

    static WebTransferRunner& Instance();

    // Any thread. The easy handle is the runner's until `done` has been called (with the transfer's
    // result; it is out of the multi handle by then), and the caller must not touch it before.
    void Add(CURL* easy, Completion done);

    WebTransferRunner(const WebTransferRunner&) = delete;
    WebTransferRunner& operator=(const WebTransferRunner&) = delete;

private:
    WebTransferRunner();
    // Ends the thread; transfers still running complete as aborted.
    ~WebTransferRunner();

    void Run();
    void TakePending();
    void FinishDone();

    CURLM* multi_ = nullptr;
    // Guards the two fields below; taken by any thread that adds, and by the runner thread.
    std::mutex mutex_;
    std::vector<std::pair<CURL*, Completion>> pending_;
    bool stopping_ = false;
    // The runner thread's own.
    std::unordered_map<CURL*, Completion> running_;
    std::thread thread_;
};

} // namespace Engine
