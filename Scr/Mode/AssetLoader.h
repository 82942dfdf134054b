#pragma once
// Loads one asset bundle for the scripts in the background, behind the filler header its file
// name gives, and hands its assets over as the scripts poll `assets` once a frame. Also opens the
// per-platform manifest bundle of the resource folder. Main thread only.

#include "Engine/Array.h"
#include "Engine/AssetBundleCreateRequest.h"
#include "Engine/AssetBundleManifest.h"
#include "Engine/AssetBundleRequest.h"
#include "Engine/Object.h"

#include <memory>
#include <optional>
#include <string>

class AssetLoader {
public:
    static constexpr const char* kNoBundle = "assetBundleCreateRequest isDone, no  assetBundle!";

    // The bundle file for `path` (relative to the resource folders) opens in the background.
    // `type` names the asset type to load, or none for all; `UseAssetBundle` is not used; `exRes`
    // looks in the extra-resource folders. Drops an earlier asset load, unloads nothing.
    void LoadAsync(const std::string& path, const std::optional<std::string>& type, bool UseAssetBundle, bool exRes);
    // One poll: the loaded assets, or none while the work goes on or after a failure.
    Engine::Array<std::shared_ptr<Engine::Object>> GetAssets();
    // Unloads the open bundle (and its assets with `unloadAllLoadedObjects`) and forgets both requests.
    void Destroy(bool unloadAllLoadedObjects);
    // The manifest of the resource folder's per-platform manifest bundle; throws when it cannot be opened.
    static std::shared_ptr<Engine::AssetBundleManifest> LoadAssetBundleManifest();

    // The bundle file LoadAsync opens for `path`.
    static std::string BundleFile(const std::string& path, bool exRes);

    std::shared_ptr<Engine::AssetBundleCreateRequest> assetBundleCreateRequest;
    std::shared_ptr<Engine::AssetBundleRequest> assetBundleRequest;
    std::optional<std::string> path;
    std::optional<std::string> type;
    std::optional<std::string> error;
};
