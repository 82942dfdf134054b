/*
 * Opens bundle files and turns their entries into engine objects, at once or through the worker
 * pool. Background work does only file reading and object building on the worker, then queues a
 * main-thread step that registers the results and completes the request. The source and table are
 * shared pointers, so a running load keeps the file open even if the bundle is unloaded meanwhile.
 * Assets handed out are remembered weakly, which lets Unload destroy those that still exist.
 */
#include "Engine/AssetBundle.h"

#include "Engine/AssetBundleManifest.h"
#include "Engine/Assets.h"
#include "Engine/Debug.h"
#include "Engine/FrameHooks.h"
#include "Engine/TextAsset.h"
#include "Engine/Texture2D.h"
#include "Engine/Time.h"
#include "Engine/WorkerPool.h"

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <functional>
#include <utility>

namespace Engine {

namespace {

// Atomic, so it can be set and read without a lock.
std::atomic<int32_t> completionDelay {1};

const char* TypeNameOf(AssetKind kind)
{
    switch (kind) {
    case AssetKind::Text:
    case AssetKind::Bytes:
        return "TextAsset";
    case AssetKind::Image:
        return "Texture2D";
    case AssetKind::Manifest:
        return "AssetBundleManifest";
    case AssetKind::Scene:
        break;
    }
    return "";
}

// Text and Bytes entries share one type name, so "TextAsset" selects both. Scenes are refused even
// when no type is given.
bool Wanted(const BundleEntry& entry, const std::optional<std::string>& type)
{
    if (entry.kind == AssetKind::Scene) return false;
    return !type || *type == TypeNameOf(entry.kind);
}

// Runs `finish` on the main thread at the input step of the frame `due` or later.
void FinishAt(int32_t due, std::function<void()> finish)
{
    // When run too early, the hook queues a fresh one holding the same work. The closure is
    // mutable so that `finish` is really moved on; in a const closure std::move would copy it.
    FrameHooks::QueueInput([due, finish = std::move(finish)]() mutable {
        if (Time::frameCount() >= due)
            finish();
        else
            FinishAt(due, std::move(finish));
    });
}

int32_t DueFrame()
{
    // The floor of 1 keeps completion out of the requesting frame: at frame 10 a delay of 0 gives
    // 11, a delay of 3 gives 13.
    return Time::frameCount() + std::max(1, completionDelay.load());
}

// Either both pointers are set, or both are empty and `failure` says why. Callers test `table`
// alone.
struct Opened {
    std::shared_ptr<FileBundleSource> source;
    std::shared_ptr<const BundleTable> table;
    std::string failure;
};

Opened Open(const std::string& path, uint64_t offset)
{
    Opened opened;
    auto source = std::make_shared<FileBundleSource>(path);
    if (!source->IsOpen()) {
        opened.failure = "cannot open the file";
        return opened;
    }
    auto table = AssetBundleFormat::ReadTable(*source, offset, opened.failure);
    if (!table) return opened;
    opened.source = std::move(source);
    opened.table = std::make_shared<const BundleTable>(std::move(*table));
    return opened;
}

// A failed open is the caller's to handle, so it is a warning, never an error.
void WarnFailedOpen(const std::string& path, const std::string& failure)
{
    Debug::LogWarning("Unable to open archive file: " + path + " (" + failure + ")");
}

std::shared_ptr<AssetBundle> Kept(const std::string& path, Opened&& opened)
{
    // Empties `opened`, so the caller must not use its source or table afterwards.
    auto bundle = std::make_shared<AssetBundle>(path, std::move(opened.source), std::move(opened.table));
    Assets::Keep(bundle);
    return bundle;
}

} // namespace

// The object's name is the last path component: "/data/ui.bundle" becomes "ui.bundle".
AssetBundle::AssetBundle(
    std::string path, std::shared_ptr<FileBundleSource> source, std::shared_ptr<const BundleTable> table)
    : Object(std::filesystem::path(path).filename().string())
    , source_(std::move(source))
    , table_(std::move(table))
{
}

std::shared_ptr<AssetBundleCreateRequest> AssetBundle::LoadFromFileAsync(
    const std::string& path, uint32_t /*crc*/, uint64_t offset)
{
    auto request = std::make_shared<AssetBundleCreateRequest>();
    // Taken before queueing, so the delay counts from the request and the worker never reads the
    // frame count. A slow open simply finishes at the first input step after it is ready.
    const int32_t due = DueFrame();
    WorkerPool::Shared().Queue([request, path, offset, due](std::stop_token) {
        // Held through a shared pointer so that the inner closure, which is const when called, can
        // still move the contents out.
        auto opened = std::make_shared<Opened>(Open(path, offset));
        FinishAt(due, [request, path, opened] {
            if (opened->table)
                request->assetBundle_ = Kept(path, std::move(*opened));
            else
                WarnFailedOpen(path, opened->failure);
            // Comes last, on success and failure alike, so a request seen as done already has its
            // final bundle pointer.
            request->Complete();
        });
    });
    return request;
}

std::shared_ptr<AssetBundle> AssetBundle::LoadFromFile(const std::string& path, uint32_t /*crc*/, uint64_t offset)
{
    Opened opened = Open(path, offset);
    if (!opened.table) {
        WarnFailedOpen(path, opened.failure);
        return nullptr;
    }
    return Kept(path, std::move(opened));
}

// Affects later requests only; those already made keep the due frame they computed.
void AssetBundle::SetCompletionDelay(int32_t frames)
{
    completionDelay.store(frames);
}

Array<std::string> AssetBundle::GetAllScenePaths() const
{
    auto paths = NewArray<std::string>(0);
    for (const auto& entry : table_->entries)
        if (entry.kind == AssetKind::Scene) paths->push_back(entry.name);
    return paths;
}

std::shared_ptr<Object> AssetBundle::Read(const BundleSource& source, const BundleEntry& entry)
{
    // The table's lengths were checked against the file, so this allocates no more than it holds.
    auto data = NewArray<uint8_t>(entry.size);
    // A failed read gives no object: LoadAsset then returns null, and LoadAllAssetsAsync leaves
    // the entry out.
    if (!source.Read(entry.offset, data->data(), data->size())) return nullptr;
    switch (entry.kind) {
    case AssetKind::Text:
    case AssetKind::Bytes:
        return std::make_shared<TextAsset>(entry.name, std::move(data));
    case AssetKind::Image: {
        auto texture = std::make_shared<Texture2D>();
        texture->SetName(entry.name);
        texture->SetEncodedImage(std::move(data));
        return texture;
    }
    case AssetKind::Manifest:
        return std::make_shared<AssetBundleManifest>(entry.name, *data);
    case AssetKind::Scene:
        break;
    }
    return nullptr;
}

std::shared_ptr<AssetBundleRequest> AssetBundle::LoadAllAssetsAsync(const std::optional<std::string>& type)
{
    auto request = std::make_shared<AssetBundleRequest>();
    // Once the bundle is destroyed its source may be gone, so the request completes immediately
    // instead of at a later frame.
    if (!IsAlive()) {
        request->Complete();
        return request;
    }
    const int32_t due = DueFrame();
    auto self = Self<AssetBundle>();
    // The worker uses its own copies of the two pointers, because Remove resets `source_` on the
    // main thread while a load may be running.
    WorkerPool::Shared().Queue([request, self, source = source_, table = table_, type, due](std::stop_token stop) {
        auto assets = std::make_shared<std::vector<std::shared_ptr<Object>>>();
        for (const auto& entry : table->entries) {
            // A stop ends the reading early, yet the finishing step is still queued with the
            // assets read so far.
            if (stop.stop_requested()) break;
            if (!Wanted(entry, type)) continue;
            if (auto asset = Read(*source, entry)) assets->push_back(std::move(asset));
        }
        FinishAt(due, [request, self, assets] {
            // Must precede the move below, which empties the vector that Adopt walks.
            self->Adopt(*assets);
            *request->assets_ = std::move(*assets);
            request->Complete();
        });
    });
    return request;
}

std::shared_ptr<Object> AssetBundle::LoadAsset(const std::string& name, const std::optional<std::string>& type)
{
    if (!IsAlive()) return nullptr;
    for (const auto& entry : table_->entries) {
        // The first entry that matches decides: if its read fails, a later entry of the same name
        // is not tried.
        if (entry.name != name || !Wanted(entry, type)) continue;
        auto asset = Read(*source_, entry);
        if (asset) Adopt({asset});
        return asset;
    }
    return nullptr;
}

void AssetBundle::Adopt(const std::vector<std::shared_ptr<Object>>& assets)
{
    for (const auto& asset : assets) {
        Assets::Keep(asset);
        // A weak reference, so this list alone does not keep an asset alive.
        loaded_.push_back(asset);
    }
}

void AssetBundle::Unload(bool unloadAllLoadedObjects)
{
    if (unloadAllLoadedObjects) {
        // The lock skips assets that have already been freed.
        for (const auto& asset : loaded_)
            if (auto alive = asset.lock()) DestroyImmediate(alive.get());
    }
    loaded_.clear();
    DestroyImmediate(this);
}

void AssetBundle::Remove()
{
    // Gives up only this bundle's share; the file closes when the last running load drops its
    // copy. The table stays, so GetAllScenePaths still answers.
    source_.reset();
    Object::Remove();
}

} // namespace Engine
