/*
 * Publishes a finished body by swapping a pointer under the lock; readers take that pointer under
 * the same lock, and text is copied after it is released.
 */
#include "Engine/DownloadHandler.h"

#include <utility>

namespace Engine {

ByteArray DownloadHandler::data() const
{
    std::lock_guard lock(mutex_);
    return data_;
}

std::string DownloadHandler::text() const
{
    const ByteArray bytes = data();
    return {bytes->begin(), bytes->end()};
}

void DownloadHandler::Complete(std::vector<uint8_t> bytes)
{
    auto completed = std::make_shared<std::vector<uint8_t>>(std::move(bytes));
    std::lock_guard lock(mutex_);
    data_ = std::move(completed);
}

} // namespace Engine
