#pragma once
// The sharing SDK's main class.

#include "Engine/Delegate.h"
#include "SDK/Sharing/ShareTypes.h"
#include "Engine/System/Collections/Hashtable.h"

#include <cstdint>
#include <memory>

namespace Sharing::Sdk::Client {

class ShareClient {
public:
    // The result of a share or authorisation request.
    using ResultHandler = Engine::Delegate<"Sharing.Sdk.Client.ShareClient.ResultHandler",
        void(int32_t requestId, ResponseState state, PlatformKind platform,
            std::shared_ptr<System::Collections::Hashtable> data)>;
};

} // namespace Sharing::Sdk::Client
