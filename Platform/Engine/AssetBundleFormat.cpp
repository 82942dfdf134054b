/*
 * Reads and writes the bundle layout. ReadTable walks a source with a bounds-checked cursor and
 * records where each entry's data lies without loading it; the data is fetched later through the
 * source's Read. Write produces the same layout from assets in memory, checking all limits before
 * it emits a byte. The sources give random access by absolute offset, and each refuses a range
 * that runs past its end.
 */
#include "Engine/AssetBundleFormat.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <limits>
#include <stdexcept>

namespace Engine {

namespace {

// The smallest entry: kind, name length and data length with an empty name and no data.
constexpr uint64_t kMinEntry = 1 + 2 + 4;
// Signature plus count: 8 + 4 = 12 bytes.
constexpr uint64_t kPrelude = sizeof(AssetBundleFormat::kSignature) + 4;

bool KnownKind(uint8_t kind)
{
    // Relies on the kinds being numbered without gaps from Text to Scene; a kind added after Scene
    // must move the upper bound.
    return kind >= uint8_t(AssetKind::Text) && kind <= uint8_t(AssetKind::Scene);
}

// A cursor over the source that never reads past its end.
class Cursor {
public:
    // Keeps a reference, so the source must outlive the cursor.
    Cursor(const BundleSource& source, uint64_t at)
        : source_(source)
        , at_(at)
    {
    }
    // The test stops the unsigned subtraction from wrapping when the start lies beyond the end.
    uint64_t Left() const { return at_ <= source_.Size() ? source_.Size() - at_ : 0; }
    uint64_t At() const { return at_; }
    bool Bytes(void* into, uint64_t size)
    {
        // The position moves only after a full read, so a failure leaves the cursor where it was.
        if (size > Left() || !source_.Read(at_, into, size_t(size))) return false;
        at_ += size;
        return true;
    }
    bool Skip(uint64_t size)
    {
        if (size > Left()) return false;
        at_ += size;
        return true;
    }
    template <class T>
    bool Number(T& value)
    {
        uint8_t raw[sizeof(T)];
        if (!Bytes(raw, sizeof raw)) return false;
        uint64_t v = 0;
        // Low byte first, whatever the machine's byte order: 0x34 0x12 gives 0x1234. On failure
        // `value` keeps what it held.
        for (size_t i = 0; i < sizeof raw; ++i)
            v |= uint64_t(raw[i]) << (8 * i);
        value = T(v);
        return true;
    }

private:
    const BundleSource& source_;
    uint64_t at_;
};

template <class T>
void Put(std::vector<uint8_t>& out, T value)
{
    // The mirror of Cursor::Number: a 16-bit 0x0102 is written as 02 01.
    for (size_t i = 0; i < sizeof(T); ++i)
        out.push_back(uint8_t(uint64_t(value) >> (8 * i)));
}

} // namespace

bool MemoryBundleSource::Read(uint64_t offset, void* into, size_t size) const
{
    // Compares with the remainder instead of adding offset and size, a sum that could wrap.
    if (offset > bytes_.size() || size > bytes_.size() - offset) return false;
    if (size) std::memcpy(into, bytes_.data() + offset, size);
    return true;
}

FileBundleSource::FileBundleSource(const std::string& path)
{
    fd_ = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd_ < 0) return;
    struct stat st { };
    // Only regular files are accepted, since the size taken from fstat serves as the bound for
    // later reads.
    if (::fstat(fd_, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd_);
        // Marks the source as not open and keeps the destructor from closing the descriptor a
        // second time.
        fd_ = -1;
        return;
    }
    size_ = uint64_t(st.st_size);
}

FileBundleSource::~FileBundleSource()
{
    if (fd_ >= 0) ::close(fd_);
}

bool FileBundleSource::Read(uint64_t offset, void* into, size_t size) const
{
    if (fd_ < 0 || offset > size_ || size > size_ - offset) return false;
    auto* at = static_cast<uint8_t*>(into);
    while (size > 0) {
        // pread takes its own offset and leaves the file position alone, so loads on several
        // threads can share the descriptor. It may return less than asked: 60 of 100 bytes makes
        // the next turn ask for 40, 60 further on.
        const ssize_t got = ::pread(fd_, at, size, off_t(offset));
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) return false; // an error, or the file shrank under us
        at += got;
        offset += uint64_t(got);
        size -= size_t(got);
    }
    return true;
}

std::optional<BundleTable> AssetBundleFormat::ReadTable(
    const BundleSource& source, uint64_t offset, std::string& failure)
{
    Cursor in(source, offset);
    char signature[sizeof kSignature];
    if (offset > source.Size() || in.Left() < kPrelude || !in.Bytes(signature, sizeof signature)) {
        failure = "too short for a bundle";
        return std::nullopt;
    }
    if (std::memcmp(signature, kSignature, sizeof kSignature) != 0) {
        failure = "no bundle signature at offset " + std::to_string(offset);
        return std::nullopt;
    }
    uint32_t count = 0;
    // The length check above left room for these four bytes. Should the read itself fail, count
    // stays 0 and the cursor stays put, so the check for leftover bytes rejects the bundle.
    in.Number(count);
    // The count is not trusted for any allocation: the table grows only with entries actually read.
    if (count > in.Left() / kMinEntry) {
        // With 20 bytes left, 20 / 7 = 2, so a count of 3 is refused here.
        failure = "more entries than bytes";
        return std::nullopt;
    }
    BundleTable table;
    size_t scenes = 0;
    for (uint32_t i = 0; i < count; ++i) {
        uint8_t kind = 0;
        uint16_t nameLength = 0;
        uint32_t size = 0;
        if (!in.Number(kind) || !KnownKind(kind)) {
            failure = "entry " + std::to_string(i) + ": unknown kind";
            return std::nullopt;
        }
        // Checked before the string is allocated, so a name never takes more memory than the bytes
        // left.
        if (!in.Number(nameLength) || nameLength > in.Left()) {
            failure = "entry " + std::to_string(i) + ": truncated name";
            return std::nullopt;
        }
        std::string name(nameLength, '\0');
        uint64_t dataAt = 0;
        // The order matters: `dataAt` is taken after the length field and before the skip. It is
        // absolute in the source, because the cursor started at `offset`.
        if (!in.Bytes(name.data(), nameLength) || !in.Number(size) || (dataAt = in.At(), !in.Skip(size))) {
            failure = "entry " + std::to_string(i) + ": truncated";
            return std::nullopt;
        }
        if (AssetKind(kind) == AssetKind::Scene) ++scenes;
        table.entries.push_back({AssetKind(kind), std::move(name), dataAt, size});
    }
    // The bundle must end exactly where the source ends.
    if (in.Left() != 0) {
        failure = "bytes after the last entry";
        return std::nullopt;
    }
    if (scenes != 0 && scenes != table.entries.size()) {
        failure = "scenes mixed with assets";
        return std::nullopt;
    }
    // A bundle with no entries passes the check above and counts as not being one of scenes.
    table.scenes = scenes != 0;
    return table;
}

std::vector<uint8_t> AssetBundleFormat::Write(const std::vector<Asset>& assets)
{
    const size_t scenes =
        size_t(std::count_if(assets.begin(), assets.end(), [](const Asset& a) { return a.kind == AssetKind::Scene; }));
    if (scenes != 0 && scenes != assets.size()) throw std::invalid_argument("a bundle of scenes holds scenes only");
    if (assets.size() > std::numeric_limits<uint32_t>::max()) throw std::invalid_argument("too many assets");
    // The exact final size, so one reservation is enough: a single asset with a 3-byte name and 10
    // bytes of data takes 12 + 7 + 3 + 10 = 32.
    size_t total = kPrelude;
    for (const auto& asset : assets) {
        // Must come before the narrowing casts below; a name of 65536 bytes would otherwise be
        // written with length 0.
        if (asset.name.size() > std::numeric_limits<uint16_t>::max())
            throw std::invalid_argument("asset name too long: " + asset.name.substr(0, 64));
        if (asset.data.size() > std::numeric_limits<uint32_t>::max())
            throw std::invalid_argument("asset too large: " + asset.name);
        total += kMinEntry + asset.name.size() + asset.data.size();
    }
    std::vector<uint8_t> out;
    out.reserve(total);
    out.insert(out.end(), std::begin(kSignature), std::end(kSignature));
    Put(out, uint32_t(assets.size()));
    for (const auto& asset : assets) {
        Put(out, uint8_t(asset.kind));
        Put(out, uint16_t(asset.name.size()));
        out.insert(out.end(), asset.name.begin(), asset.name.end());
        Put(out, uint32_t(asset.data.size()));
        out.insert(out.end(), asset.data.begin(), asset.data.end());
    }
    return out;
}

} // namespace Engine
