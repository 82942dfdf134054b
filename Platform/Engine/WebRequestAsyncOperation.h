#pragma once
// The progress of a sent web request: a routine can co_await it and scripts poll isDone.

#include "Engine/AsyncOperation.h"

#include <memory>
#include <utility>

namespace Engine {

class WebRequest;

class WebRequestAsyncOperation : public AsyncOperation {
public:
    explicit WebRequestAsyncOperation(std::shared_ptr<WebRequest> request)
        : webRequest_(std::move(request))
    {
    }

    const std::shared_ptr<WebRequest>& webRequest() const { return webRequest_; }

private:
    std::shared_ptr<WebRequest> webRequest_;
};

} // namespace Engine
