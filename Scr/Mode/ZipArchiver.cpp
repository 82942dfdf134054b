#include "Scr/Mode/ZipArchiver.h"

#include "Engine/Debug.h"
#include "Scr/Mode/ZipTarget.h"
#include "Zip/ZipReader.h"
#include "Zip/ZipWriter.h"

#include <cxxabi.h>
#include <fcntl.h>
#include <unistd.h>
#include <zlib.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr size_t kBlockSize = 1 << 20;
// Creating an unpacked file is tried this often, 500 ms apart, before the unpack fails.
constexpr int kCreateAttempts = 5;
constexpr auto kCreateRetryWait = std::chrono::milliseconds(500);

using Run = ZipArchiver::Control;
using Cancelled = ZipArchiver::Cancelled;
using NotFound = ZipArchiver::NotFound;

} // namespace

void ZipArchiver::Control::Checkpoint() const
{
    if (stop && stop()) throw Cancelled();
}

void ZipArchiver::Control::Progress(int64_t cur, int64_t total) const
{
    if (progress) progress(cur, total);
}

std::string ZipArchiver::FullText(const std::exception& e)
{
    int status = 0;
    char* name = abi::__cxa_demangle(typeid(e).name(), nullptr, nullptr, &status);
    std::string kind = status == 0 && name ? name : typeid(e).name();
    std::free(name);
    return kind + ": " + e.what();
}

namespace {

// A file descriptor it owns; read-only inputs and created outputs.
class File {
public:
    explicit File(int fd)
        : fd_(fd)
    {
    }
    static File ReadOnly(const fs::path& path)
    {
        int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0) throw std::system_error(errno, std::generic_category(), "cannot open " + path.string());
        return File(fd);
    }
    File(File&& other) noexcept
        : fd_(std::exchange(other.fd_, -1))
    {
    }
    ~File()
    {
        if (fd_ >= 0) close(fd_);
    }
    size_t Read(void* buffer, size_t size)
    {
        ssize_t got;
        do
            got = read(fd_, buffer, size);
        while (got < 0 && errno == EINTR);
        if (got < 0) throw std::system_error(errno, std::generic_category(), "read failed");
        return size_t(got);
    }
    void Write(const void* data, size_t size)
    {
        const char* bytes = static_cast<const char*>(data);
        while (size > 0) {
            ssize_t put = write(fd_, bytes, size);
            if (put < 0 && errno == EINTR) continue;
            if (put < 0) throw std::system_error(errno, std::generic_category(), "write failed");
            bytes += put;
            size -= size_t(put);
        }
    }
    void Close()
    {
        int fd = std::exchange(fd_, -1);
        if (fd >= 0 && close(fd) != 0) throw std::system_error(errno, std::generic_category(), "close failed");
    }

private:
    int fd_;
};

std::string NormalFolder(std::string folder)
{
    std::replace(folder.begin(), folder.end(), '\\', '/');
    if (folder.empty() || folder.back() != '/') folder += '/';
    return folder;
}

int Level(int32_t packLevel)
{
    return packLevel == -1 ? ZipArchiver::kDefaultLevel : packLevel;
}

// Moves data from `read` to `write` in blocks through a buffer allocated for the call (not
// cleared: every byte used is read into first), stopping between blocks when asked and reporting
// the running count after each; returns that count.
template <class Read, class Write>
int64_t CopyBlocks(Read&& read, Write&& write, int64_t done, int64_t total, const Run& run)
{
    auto buffer = std::make_unique_for_overwrite<char[]>(kBlockSize);
    while (size_t got = read(buffer.get(), kBlockSize)) {
        run.Checkpoint();
        write(buffer.get(), got);
        done += int64_t(got);
        run.Progress(done, total);
    }
    return done;
}

uint32_t Crc(const fs::path& path, const Run& run)
{
    File in = File::ReadOnly(path);
    uLong crc = crc32(0, nullptr, 0);
    CopyBlocks([&](char* b, size_t n) { return in.Read(b, n); },
        [&](const char* b, size_t n) { crc = crc32(crc, reinterpret_cast<const Bytef*>(b), uInt(n)); }, 0, 0,
        Run {nullptr, run.stop});
    return uint32_t(crc);
}

// Sets up one entry (UTF-8 name, now, the source's length) and copies the source into it in
// blocks, reporting the running count after each; returns that count.
int64_t PackEntry(Zip::ZipWriter& writer, const fs::path& source, const std::string& name, int64_t done, int64_t total,
    const Run& run)
{
    const uint64_t size = fs::file_size(source);
    const uint32_t crc = writer.Encrypting() ? Crc(source, run) : 0;
    File in = File::ReadOnly(source);
    writer.Begin({name, std::time(nullptr), size, crc});
    done = CopyBlocks([&](char* b, size_t n) { return in.Read(b, n); },
        [&](const char* b, size_t n) { writer.Write(b, n); }, done, total, run);
    writer.End();
    in.Close();
    return done;
}

// Checks the level and sets the password before the first entry, writes the entries and closes
// the archive. A failure is logged after `logPrefix` with its full text and rethrown with its
// message; the archive is closed by its owner as the failure passes.
template <class Entries>
void PackInto(Zip::ZipWriter& writer, int32_t packLevel, const ZipArchiver::Passwd& passwd,
    const std::string& logPrefix, Entries entries)
{
    try {
        writer.SetLevel(Level(packLevel));
        if (passwd) writer.SetPassword(*passwd);
        entries();
        writer.Close();
    } catch (const Cancelled&) {
        throw;
    } catch (const std::exception& e) {
        Engine::Debug::LogError(logPrefix + ZipArchiver::FullText(e));
        throw std::runtime_error(e.what());
    }
}

int64_t FileLength(const fs::path& file)
{
    return int64_t(fs::file_size(file));
}

// Visits the files under `folder` (not `skip`) with their names relative to it, in the byte order
// of those names: each folder's entries sorted with a folder read as its name and "/", so the
// walk holds one folder's listing per level, never the whole tree's.
void WalkSorted(const fs::path& folder, const std::string& prefix, const fs::path& skip,
    const std::function<void(const fs::path&, const std::string&)>& visit)
{
    struct Item {
        std::string key;
        fs::path path;
        bool folder;
    };
    std::vector<Item> items;
    for (const auto& entry : fs::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (entry.is_directory() && !entry.is_symlink()) {
            items.push_back({name + "/", entry.path(), true});
        } else if (entry.is_regular_file()) {
            std::error_code ec;
            if (!fs::equivalent(entry.path(), skip, ec)) items.push_back({name, entry.path(), false});
        }
    }
    std::sort(items.begin(), items.end(), [](const Item& a, const Item& b) { return a.key < b.key; });
    for (const auto& item : items) {
        if (item.folder)
            WalkSorted(item.path, prefix + item.key, skip, visit);
        else
            visit(item.path, prefix + item.key);
    }
}

} // namespace

void ZipArchiver::PackFile(
    const std::string& file, const std::string& zip, int32_t packLevel, const Passwd& passwd, const Control& run)
{
    if (!fs::is_regular_file(file)) throw NotFound(ZipArchiver::kFileNotFound);
    Zip::ZipWriter writer(zip);
    File::ReadOnly(file).Close();
    PackInto(writer, packLevel, passwd, file + kPackFileFail,
        [&] { PackEntry(writer, file, fs::path(file).filename().string(), 0, FileLength(file), run); });
}

void ZipArchiver::PackDirectory(
    const std::string& folderArg, const std::string& zip, int32_t packLevel, const Passwd& passwd, const Control& run)
{
    const std::string folder = NormalFolder(folderArg);
    if (!fs::is_directory(folder)) throw NotFound(ZipArchiver::kPackFailed + folder + ZipArchiver::kNotFoundTail);
    const fs::path archive = fs::absolute(zip);
    if (archive.has_parent_path()) fs::create_directories(archive.parent_path());

    // Every file under the folder but the archive itself, in the order of its name in the archive.
    int64_t total = 0;
    WalkSorted(folder, "", archive, [&](const fs::path& file, const std::string&) { total += FileLength(file); });
    fs::remove(archive);
    Zip::ZipWriter writer(archive);
    PackInto(writer, packLevel, passwd, folder + kPackDirectoryFail, [&] {
        int64_t done = 0;
        WalkSorted(folder, "", archive, [&](const fs::path& file, const std::string& name) {
            if (name.ends_with(".meta") || name.ends_with(".manifest")) return;
            done = PackEntry(writer, file, name, done, total, run);
        });
    });
}

namespace {

File CreateWithRetry(const ZipTarget& target, const std::vector<std::string>& parts, const Run& run)
{
    for (int attempt = 1;; attempt++) {
        try {
            return File(target.CreateFile(parts));
        } catch (const std::system_error& e) {
            // A link in the way or a folder where the file goes stays so: no point waiting.
            const int code = e.code().value();
            if (code == ELOOP || code == ENOTDIR || code == EISDIR || attempt >= kCreateAttempts) throw;
        }
        run.Checkpoint();
        std::this_thread::sleep_for(kCreateRetryWait);
    }
}

int64_t DeclaredTotal(const std::string& zip, const ZipArchiver::Passwd& passwd)
{
    Zip::ZipReader reader(zip);
    if (passwd) reader.SetPassword(*passwd);
    int64_t total = 0;
    Zip::ZipReader::Entry entry;
    while (reader.Next(entry))
        total += int64_t(std::min<uint64_t>(entry.size, INT64_MAX - uint64_t(total)));
    reader.Close();
    return total;
}

} // namespace

void ZipArchiver::Unpack(const std::string& folderArg, const std::string& zip, const Passwd& passwd, const Control& run)
{
    const std::string folder = NormalFolder(folderArg);
    if (!fs::is_regular_file(zip))
        throw std::runtime_error(ZipArchiver::kUnpackFailed + zip + ZipArchiver::kNotFoundTail);
    try {
        const int64_t total = DeclaredTotal(zip, passwd);
        Zip::ZipReader reader(zip);
        if (passwd) reader.SetPassword(*passwd);
        const ZipTarget target(folder);
        int64_t done = 0;
        Zip::ZipReader::Entry entry;
        while (reader.Next(entry)) {
            if (entry.directory) continue;
            run.Checkpoint();
            if (entry.hasNul) ZipTarget::Components(entry.stored); // refuses it
            const auto parts = ZipTarget::Components(entry.name);
            File out = CreateWithRetry(target, parts, run);
            reader.Open();
            done = CopyBlocks([&](char* b, size_t n) { return reader.Read(b, n); },
                [&](const char* b, size_t n) { out.Write(b, n); }, done, total, run);
            out.Close();
        }
        reader.Close();
    } catch (const Cancelled&) {
        throw;
    } catch (const std::exception& e) {
        throw std::runtime_error(folder + ZipArchiver::kUnpackFileFail + ZipArchiver::FullText(e));
    }
}

std::vector<std::string> ZipArchiver::List(
    const std::string& zip, const Passwd& passwd, std::optional<std::string>& failure)
{
    std::vector<std::string> names;
    try {
        Zip::ZipReader reader(zip);
        if (passwd) reader.SetPassword(*passwd);
        Zip::ZipReader::Entry entry;
        while (reader.Next(entry))
            if (!entry.directory) names.push_back(entry.name);
        reader.Close();
    } catch (const std::exception& e) {
        failure = kUnpackFileFail + FullText(e);
    }
    return names;
}
