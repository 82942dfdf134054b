#pragma once
// An open bundle file in the stand-in's own layout (Engine/AssetBundleFormat.h): opened at a byte
// offset, in the background or at once, its assets loaded by name, by type or all together. The
// engine keeps an open bundle until it is unloaded. Main thread only, apart from the background
// work, which runs on the worker pool and completes at the input step of a later frame.

#include "Engine/AssetBundleCreateRequest.h"
#include "Engine/AssetBundleFormat.h"
#include "Engine/AssetBundleRequest.h"
#include "Engine/Object.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Engine {

class AssetBundle : public Object {
public:
    // The open runs off the main thread. A file that is missing or holds no bundle at `offset`
    // gives a done request without a bundle, and a warning in the log. `crc` is not checked.
    static std::shared_ptr<AssetBundleCreateRequest> LoadFromFileAsync(
        const std::string& path, uint32_t crc = 0, uint64_t offset = 0);
    // The same at once: none when the open fails.
    static std::shared_ptr<AssetBundle> LoadFromFile(const std::string& path, uint32_t crc = 0, uint64_t offset = 0);

    // Frames from a request to its completion, at least 1 (the default). For tests.
    static void SetCompletionDelay(int32_t frames);

    bool isStreamedSceneAssetBundle() const { return table_->scenes; }
    Array<std::string> GetAllScenePaths() const;

    // Every asset, or those whose type is named `type` ("TextAsset", "Texture2D",
    // "AssetBundleManifest"); a bundle of scenes has none.
    std::shared_ptr<AssetBundleRequest> LoadAllAssetsAsync(const std::optional<std::string>& type = std::nullopt);
    // The first asset of that name (and type, when given) at once; none when there is no such asset.
    std::shared_ptr<Object> LoadAsset(const std::string& name, const std::optional<std::string>& type = std::nullopt);

    // Closes the file; with `unloadAllLoadedObjects` the assets loaded from it are destroyed too.
    void Unload(bool unloadAllLoadedObjects);

    // Made by the opens only.
    AssetBundle(std::string path, std::shared_ptr<FileBundleSource> source, std::shared_ptr<const BundleTable> table);

private:
    // The asset of an entry, read from the file; none when it cannot be read.
    static std::shared_ptr<Object> Read(const BundleSource& source, const BundleEntry& entry);
    void Adopt(const std::vector<std::shared_ptr<Object>>& assets);
    void Remove() override;

    std::shared_ptr<FileBundleSource> source_; // shared with loads still running
    std::shared_ptr<const BundleTable> table_;
    std::vector<std::weak_ptr<Object>> loaded_; // main thread
};

} // namespace Engine
