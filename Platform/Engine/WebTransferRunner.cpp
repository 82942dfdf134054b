#include "Engine/WebTransferRunner.h"

#include <stdexcept>

namespace Engine {

namespace {

constexpr const char* kCurlInit = "libcurl could not be initialised";
constexpr int kPollMilliseconds = 1000;

} // namespace

WebTransferRunner& WebTransferRunner::Instance()
{
    static WebTransferRunner runner;
    return runner;
}

WebTransferRunner::WebTransferRunner()
{
    if (curl_global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) throw std::runtime_error(kCurlInit);
    multi_ = curl_multi_init();
    if (!multi_) throw std::runtime_error(kCurlInit);
    thread_ = std::thread([this] { Run(); });
}

WebTransferRunner::~WebTransferRunner()
{
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    curl_multi_wakeup(multi_);
    thread_.join();
    curl_multi_cleanup(multi_);
}

void WebTransferRunner::Add(CURL* easy, Completion done)
{
    {
        std::lock_guard lock(mutex_);
        pending_.emplace_back(easy, std::move(done));
    }
    curl_multi_wakeup(multi_);
}

void WebTransferRunner::Run()
{
    for (;;) {
        {
            std::lock_guard lock(mutex_);
            if (stopping_) break;
        }
        TakePending();
        int active = 0;
        curl_multi_perform(multi_, &active);
        FinishDone();
        curl_multi_poll(multi_, nullptr, 0, kPollMilliseconds, nullptr);
    }
    TakePending();
    for (auto& [easy, done] : running_) {
        curl_multi_remove_handle(multi_, easy);
        done(CURLE_ABORTED_BY_CALLBACK);
    }
    running_.clear();
}

void WebTransferRunner::TakePending()
{
    std::vector<std::pair<CURL*, Completion>> taken;
    {
        std::lock_guard lock(mutex_);
        taken.swap(pending_);
    }
    for (auto& [easy, done] : taken) {
        const CURLMcode added = curl_multi_add_handle(multi_, easy);
        if (added != CURLM_OK) {
            done(CURLE_FAILED_INIT);
            continue;
        }
        running_.emplace(easy, std::move(done));
    }
}

void WebTransferRunner::FinishDone()
{
    int left = 0;
    while (CURLMsg* message = curl_multi_info_read(multi_, &left)) {
        if (message->msg != CURLMSG_DONE) continue;
        CURL* easy = message->easy_handle;
        const CURLcode result = message->data.result;
        curl_multi_remove_handle(multi_, easy);
        auto found = running_.find(easy);
        if (found == running_.end()) continue;
        Completion done = std::move(found->second);
        running_.erase(found);
        done(result);
    }
}

} // namespace Engine
