#pragma once
// The sharing SDK's main class. The stand-in records each request to show the platform menu and
// answers it with a request number, or the failure, that a test scripts, and records the
// privacy-policy grants reported to it.

#include "Engine/Delegate.h"
#include "Engine/MonoBehaviour.h"
#include "Engine/System/Collections/Hashtable.h"
#include "SDK/Sharing/ShareContent.h"
#include "SDK/Sharing/ShareTypes.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace Sharing::Sdk::Client {

class ShareClient : public Engine::MonoBehaviour {
public:
    // The result of a share or authorisation request.
    using ResultHandler = Engine::Delegate<"Sharing.Sdk.Client.ShareClient.ResultHandler",
        void(int32_t requestId, ResponseState state, PlatformKind platform,
            std::shared_ptr<System::Collections::Hashtable> data)>;

    struct PlatformMenuRequest {
        std::optional<std::vector<PlatformKind>> platforms; // none: the SDK's own list
        std::shared_ptr<ShareContent> content;
        int32_t x;
        int32_t y;
    };
    // Answers a request with its number, or throws; without one, requests are numbered from 1.
    using Script = std::function<int32_t(const PlatformMenuRequest&)>;

    // Shows the platform-selection menu at (x, y) for sharing `content`; returns the request number.
    int32_t ShowPlatformList(std::optional<std::vector<PlatformKind>> platforms, std::shared_ptr<ShareContent> content,
        int32_t x, int32_t y);

    // The app's report of the player's answer to the privacy policy; the stand-in records each one.
    void SubmitPolicyGrantResult(bool granted) { policyGrants_.push_back(granted); }
    const std::vector<bool>& policyGrants() const { return policyGrants_; }

    void SetScript(Script script) { script_ = std::move(script); }
    const std::vector<PlatformMenuRequest>& platformMenuRequests() const { return requests_; }

private:
    Script script_;
    std::vector<PlatformMenuRequest> requests_;
    std::vector<bool> policyGrants_;
};

} // namespace Sharing::Sdk::Client
