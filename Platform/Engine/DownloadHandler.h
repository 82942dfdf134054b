#pragma once
// What a web request received: the body's bytes and the same bytes as text, complete once the request
// is done (empty before).

#include "Engine/Array.h"

#include <mutex>
#include <string>
#include <vector>

namespace Engine {

class DownloadHandler {
public:
    // The same array every call, so a script's writes to it are seen by the next reader.
    ByteArray data() const;
    std::string text() const;

private:
    friend class WebRequest;

    void Complete(std::vector<uint8_t> bytes);

    // Completed on the transfer thread, read on any.
    mutable std::mutex mutex_;
    ByteArray data_ = NewArray<uint8_t>(0);
};

} // namespace Engine
