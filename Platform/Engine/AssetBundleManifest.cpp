/*
 * Splits a manifest's bytes into lines and keeps the non-empty ones, in order, as bundle names.
 */
#include "Engine/AssetBundleManifest.h"

namespace Engine {

AssetBundleManifest::AssetBundleManifest(std::string name, const std::vector<uint8_t>& listing)
    : Object(std::move(name))
{
    std::string line;
    // Runs one step past the end to store a last line without a newline: "a\r\n\nb" gives "a" and
    // "b".
    for (size_t i = 0; i <= listing.size(); ++i) {
        if (i == listing.size() || listing[i] == '\n') {
            if (!line.empty() && line.back() == '\r') line.pop_back();
            if (!line.empty()) bundles_.push_back(std::move(line));
            // Needed after the move, which leaves the string's content unspecified.
            line.clear();
        } else {
            line.push_back(char(listing[i]));
        }
    }
}

} // namespace Engine
