// Bundle bytes through the stand-in's bundle reader, at the offset the filler header of the
// seeds' file name gives and at 0 (manifest bundles): every entry it accepts must lie inside the
// bytes, and every asset must read and build.
#include "Engine/AssetBundleFormat.h"
#include "Engine/AssetBundleManifest.h"
#include "Scr/Mode/EncryptUtil.h"
#include "SeashellConfig.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <span>
#include <string>
#include <vector>

namespace {

// The seeds are packed under this name.
constexpr const char* kSeedName = "fuzz.ab";

[[noreturn]] void Fault(const char* what)
{
    std::fprintf(stderr, "%s\n", what);
    std::abort();
}

void ReadAt(const Engine::BundleSource& source, uint64_t offset)
{
    std::string failure;
    const auto table = Engine::AssetBundleFormat::ReadTable(source, offset, failure);
    if (!table) {
        if (failure.empty()) Fault("refused without a reason");
        return;
    }
    for (const auto& entry : table->entries) {
        if (entry.offset > source.Size() || entry.size > source.Size() - entry.offset) Fault("entry outside the bytes");
        std::vector<uint8_t> data(entry.size);
        if (!source.Read(entry.offset, data.data(), data.size())) Fault("an accepted entry does not read");
        if (entry.kind == Engine::AssetKind::Manifest)
            (void)Engine::AssetBundleManifest(entry.name, data).GetAllAssetBundles();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const auto offset = uint64_t(EncryptUtil::BundleHeaderLength(kSeedName, BuildConfig::kBundleHeaderModulus));
    const Engine::MemoryBundleSource source(std::span<const uint8_t>(data, size));
    ReadAt(source, offset);
    ReadAt(source, 0);
    return 0;
}
