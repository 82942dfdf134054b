#pragma once
// The language library's handle of an asynchronous operation.

#include <memory>

namespace System {

class IAsyncResult : public std::enable_shared_from_this<IAsyncResult> {
public:
    virtual ~IAsyncResult() = default;
};

} // namespace System
