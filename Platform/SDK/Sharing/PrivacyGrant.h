#pragma once
// The sharing SDK's privacy-policy grant.

#include "Engine/Delegate.h"

namespace Sharing::Sdk::Client {

class PrivacyGrant {
public:
    // The SDK's answer to the grant.
    using GrantResultHandler =
        Engine::Delegate<"Sharing.Sdk.Client.PrivacyGrant.GrantResultHandler", void(bool success)>;
};

} // namespace Sharing::Sdk::Client
