#pragma once
// The stand-in's bundle layout. At the bundle's offset in its file (after any filler header):
//
//     signature     8 bytes "SSHBNDL1"
//     count         u32, little-endian
//     count entries: kind u8, name length u16, name, data length u32, data
//
// and nothing after the last entry. A bundle of scenes holds scene entries only. Bundle bytes
// come from the servers, so the reader checks every length against the bytes left before it reads
// or allocates anything.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace Engine {

enum class AssetKind : uint8_t {
    Text = 1,
    Bytes = 2,
    Image = 3, // the encoded image as delivered
    Manifest = 4, // the names of the bundles it lists, one a line
    Scene = 5,
};

struct BundleEntry {
    AssetKind kind;
    std::string name;
    uint64_t offset; // of the data in the file
    uint32_t size;
};

struct BundleTable {
    std::vector<BundleEntry> entries;
    bool scenes = false; // every entry is a scene (and there is at least one)
};

// Random-access bytes of a bundle file, or of a buffer.
class BundleSource {
public:
    virtual ~BundleSource() = default;
    virtual uint64_t Size() const = 0;
    // False when the bytes cannot be read.
    virtual bool Read(uint64_t offset, void* into, size_t size) const = 0;
};

class MemoryBundleSource : public BundleSource {
public:
    explicit MemoryBundleSource(std::span<const uint8_t> bytes)
        : bytes_(bytes)
    {
    }
    uint64_t Size() const override { return bytes_.size(); }
    bool Read(uint64_t offset, void* into, size_t size) const override;

private:
    std::span<const uint8_t> bytes_;
};

class FileBundleSource : public BundleSource {
public:
    // Reads as not open when the file cannot be opened.
    explicit FileBundleSource(const std::string& path);
    ~FileBundleSource() override;
    FileBundleSource(const FileBundleSource&) = delete;
    FileBundleSource& operator=(const FileBundleSource&) = delete;

    bool IsOpen() const { return fd_ >= 0; }
    uint64_t Size() const override { return size_; }
    bool Read(uint64_t offset, void* into, size_t size) const override;

private:
    int fd_ = -1;
    uint64_t size_ = 0;
};

class AssetBundleFormat {
public:
    static constexpr char kSignature[8] = {'S', 'S', 'H', 'B', 'N', 'D', 'L', '1'};

    // The table of the bundle that starts at `offset`; none (and why in `failure`) when the
    // signature is not exactly there or the bundle is truncated or damaged.
    static std::optional<BundleTable> ReadTable(const BundleSource& source, uint64_t offset, std::string& failure);

    struct Asset {
        AssetKind kind;
        std::string name;
        std::vector<uint8_t> data;
    };
    // The bundle's bytes, to be stored from the bundle's offset. Throws when an asset does not fit
    // the layout (a name over 65535 bytes, data over 4 GiB) or scenes are mixed with assets.
    static std::vector<uint8_t> Write(const std::vector<Asset>& assets);
};

} // namespace Engine
