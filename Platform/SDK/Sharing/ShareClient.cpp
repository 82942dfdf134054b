/*
 * Records each menu request before running the script, so a request whose script throws stays
 * recorded and counts in later numbering.
 */
#include "SDK/Sharing/ShareClient.h"

namespace Sharing::Sdk::Client {

int32_t ShareClient::ShowPlatformList(
    std::optional<std::vector<PlatformKind>> platforms, std::shared_ptr<ShareContent> content, int32_t x, int32_t y)
{
    requests_.push_back({std::move(platforms), std::move(content), x, y});
    if (script_) return script_(requests_.back());
    return static_cast<int32_t>(requests_.size());
}

} // namespace Sharing::Sdk::Client
