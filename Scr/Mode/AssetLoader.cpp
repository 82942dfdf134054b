/*
 * Opens an asset bundle in two background stages driven by polling. LoadAsync picks the file and
 * starts opening it past its header; later GetAssets calls wait for the bundle, start the asset
 * load once, and return the assets when that has finished too. Destroy unloads the bundle and
 * drops both requests. LoadAssetBundleManifest is a separate, blocking path that touches none of
 * this state.
 */
#include "Scr/Mode/AssetLoader.h"

#include "Engine/Application.h"
#include "Engine/AssetBundle.h"
#include "Scr/Mode/Const/Config.h"
#include "Scr/Mode/EncryptUtil.h"
#include "SeashellConfig.h"

#include <filesystem>
#include <stdexcept>
#include <system_error>

namespace {

constexpr const char* kManifestAsset = "AssetBundleManifest";

bool FileExists(const std::string& path)
{
    // With an error_code the check does not throw on a file system error; it answers false.
    std::error_code ignored;
    return std::filesystem::is_regular_file(path, ignored);
}

const char* ManifestName()
{
    switch (Engine::Application::platform()) {
    case Engine::RuntimePlatform::Android:
        return "/Android";
    case Engine::RuntimePlatform::IPhonePlayer:
        return "/IOS";
    default:
        return "/Window";
    }
}

} // namespace

std::string AssetLoader::BundleFile(const std::string& path, bool exRes)
{
    // A file in the resource folder wins over the streaming one. For extra resources with UseExRes
    // set there is no fallback, and a missing file gives an empty path.
    if (exRes) {
        if (FileExists(Config::ExResPath + path)) return Config::ExResPath + path;
        return Config::UseExRes ? std::string() : Config::StreamingExAssetsPath + path;
    }
    if (FileExists(Config::ResPath + path)) return Config::ResPath + path;
    return Config::StreamingAssetsPath + path;
}

void AssetLoader::LoadAsync(
    const std::string& path, const std::optional<std::string>& type, bool /*UseAssetBundle*/, bool exRes)
{
    this->path = path;
    this->type = type;
    error.reset();
    // A new load never hands back the assets of the bundle before.
    assetBundleRequest.reset();
    // The offset comes from the path as given, not the resolved file, so it is the same whichever
    // folder supplies the bundle.
    const auto offset = uint64_t(EncryptUtil::BundleHeaderLength(path, BuildConfig::kBundleHeaderModulus));
    assetBundleCreateRequest = Engine::AssetBundle::LoadFromFileAsync(BundleFile(path, exRes), 0, offset);
}

Engine::Array<std::shared_ptr<Engine::Object>> AssetLoader::GetAssets()
{
    if (!assetBundleCreateRequest || !assetBundleCreateRequest->isDone()) return nullptr;
    const auto bundle = assetBundleCreateRequest->assetBundle();
    if (!Engine::Alive(bundle)) {
        // Dropping the request makes later polls stop at the first check, while the error stays
        // readable until the next LoadAsync.
        error = kNoBundle;
        assetBundleCreateRequest.reset();
        return nullptr;
    }
    if (!assetBundleRequest) {
        // A streamed scene bundle has no assets to load, so the bundle itself stands in as the
        // only element.
        if (bundle->isStreamedSceneAssetBundle()) return Engine::NewArray<std::shared_ptr<Engine::Object>>({bundle});
        assetBundleRequest = bundle->LoadAllAssetsAsync(type);
    }
    return assetBundleRequest->isDone() ? assetBundleRequest->allAssets() : nullptr;
}

void AssetLoader::Destroy(bool unloadAllLoadedObjects)
{
    if (assetBundleCreateRequest) {
        if (const auto& bundle = assetBundleCreateRequest->assetBundle(); Engine::Alive(bundle))
            bundle->Unload(unloadAllLoadedObjects);
        assetBundleCreateRequest.reset();
    }
    assetBundleRequest.reset();
}

std::shared_ptr<Engine::AssetBundleManifest> AssetLoader::LoadAssetBundleManifest()
{
    const std::string file = Config::ResPath + ManifestName();
    const auto bundle = Engine::AssetBundle::LoadFromFile(file, 0, 0);
    if (!bundle) throw std::runtime_error("cannot open the manifest bundle " + file);
    auto manifest = std::dynamic_pointer_cast<Engine::AssetBundleManifest>(bundle->LoadAsset(kManifestAsset));
    // Unloading with false frees the bundle but keeps the manifest object loaded for the caller.
    bundle->Unload(false);
    return manifest;
}
