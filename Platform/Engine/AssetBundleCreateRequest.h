#pragma once
// The pending open of a bundle file. Done at a later frame; then `assetBundle` is the bundle, or
// none when the file could not be opened as one.

#include "Engine/AsyncOperation.h"

#include <memory>

namespace Engine {

class AssetBundle;

class AssetBundleCreateRequest : public AsyncOperation {
public:
    // Main thread; none until done.
    const std::shared_ptr<AssetBundle>& assetBundle() const { return assetBundle_; }

private:
    friend class AssetBundle;
    std::shared_ptr<AssetBundle> assetBundle_; // set on the main thread before completion
};

} // namespace Engine
