#pragma once
// The manifest of a build's bundles, loaded from the per-platform manifest bundle: the names of
// the bundles it lists.

#include "Engine/Array.h"
#include "Engine/Object.h"

#include <string>
#include <vector>

namespace Engine {

class AssetBundleManifest : public Object {
public:
    // `listing` holds one bundle name a line; empty lines are skipped.
    AssetBundleManifest(std::string name, const std::vector<uint8_t>& listing);

    Array<std::string> GetAllAssetBundles() const { return std::make_shared<std::vector<std::string>>(bundles_); }

private:
    std::vector<std::string> bundles_;
};

} // namespace Engine
