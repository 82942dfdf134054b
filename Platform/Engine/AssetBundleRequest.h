#pragma once
// The pending load of assets from an open bundle. Done at a later frame; then `allAssets` holds
// what was loaded, in the bundle's order.

#include "Engine/Array.h"
#include "Engine/AsyncOperation.h"
#include "Engine/Object.h"

#include <memory>

namespace Engine {

class AssetBundleRequest : public AsyncOperation {
public:
    // Main thread; empty until done.
    const Array<std::shared_ptr<Object>>& allAssets() const { return assets_; }
    std::shared_ptr<Object> asset() const { return assets_->empty() ? nullptr : assets_->front(); }

private:
    friend class AssetBundle;
    Array<std::shared_ptr<Object>> assets_ =
        NewArray<std::shared_ptr<Object>>(0); // set on the main thread before completion
};

} // namespace Engine
