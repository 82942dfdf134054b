#include "Scr/Mode/ZipUtil.h"

#include "Engine/Debug.h"
#include "Engine/WorkerPool.h"
#include "Scr/Mode/AsyncArgs.h"
#include "Scr/Mode/ZipTarget.h"
#include "Zip/ZipCodePage.h"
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
#include <stop_token>
#include <system_error>
#include <thread>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr size_t kBlockSize = 1 << 20;
// Creating an unpacked file is tried this often, 500 ms apart, before the unpack fails.
constexpr int kCreateAttempts = 5;
constexpr auto kCreateRetryWait = std::chrono::milliseconds(500);

using Report = std::function<void(int64_t, int64_t)>;

// What a job ends with when it is cancelled or its pool shuts down.
struct Cancelled : std::runtime_error {
    Cancelled()
        : std::runtime_error(AsyncArgs::kCancelled)
    {
    }
};

// A missing source: the operation logs or reports the text and ends without its callback.
struct NotFound : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Where a run reports to and what stops it: a background job's record and pool, or neither.
struct Run {
    Report progress;
    const AsyncArgs* record = nullptr;
    std::stop_token stop;

    void Checkpoint() const
    {
        if ((record && record->CancelRequested()) || stop.stop_requested()) throw Cancelled();
    }
    void Progress(int64_t cur, int64_t total) const
    {
        if (progress) progress(cur, total);
    }
};

// An error's kind and message, for the log lines and failure texts.
std::string FullText(const std::exception& e)
{
    int status = 0;
    char* name = abi::__cxa_demangle(typeid(e).name(), nullptr, nullptr, &status);
    std::string kind = status == 0 && name ? name : typeid(e).name();
    std::free(name);
    return kind + ": " + e.what();
}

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
    return packLevel == -1 ? ZipUtil::kDefaultLevel : packLevel;
}

uint32_t Crc(const fs::path& path, std::vector<char>& buffer, const Run& run)
{
    File in = File::ReadOnly(path);
    uLong crc = crc32(0, nullptr, 0);
    while (size_t got = in.Read(buffer.data(), buffer.size())) {
        run.Checkpoint();
        crc = crc32(crc, reinterpret_cast<const Bytef*>(buffer.data()), uInt(got));
    }
    return uint32_t(crc);
}

// Sets up one entry (UTF-8 name, now, the source's length) and copies the source into it in
// blocks, reporting the running count after each; returns that count.
int64_t PackEntry(Zip::ZipWriter& writer, const fs::path& source, const std::string& name, int64_t done,
    int64_t total, const Run& run)
{
    std::vector<char> buffer(kBlockSize);
    const uint64_t size = fs::file_size(source);
    const uint32_t crc = writer.Encrypting() ? Crc(source, buffer, run) : 0;
    File in = File::ReadOnly(source);
    writer.Begin({name, std::time(nullptr), size, crc});
    while (size_t got = in.Read(buffer.data(), buffer.size())) {
        run.Checkpoint();
        writer.Write(buffer.data(), got);
        done += int64_t(got);
        run.Progress(done, total);
    }
    writer.End();
    in.Close();
    return done;
}

// The archive stream with the level checked and the password set before the first entry.
void Configure(Zip::ZipWriter& writer, int32_t packLevel, const ZipUtil::Passwd& passwd)
{
    writer.SetLevel(Level(packLevel));
    if (passwd) writer.SetPassword(*passwd);
}

void PackFileRun(const std::string& file, const std::string& zip, int32_t packLevel, const ZipUtil::Passwd& passwd,
    const Run& run)
{
    if (!fs::is_regular_file(file)) throw NotFound(ZipUtil::kFileNotFound);
    Zip::ZipWriter writer(zip);
    File::ReadOnly(file).Close();
    try {
        Configure(writer, packLevel, passwd);
        const int64_t total = int64_t(fs::file_size(file));
        PackEntry(writer, file, fs::path(file).filename().string(), 0, total, run);
        writer.Close();
    } catch (const Cancelled&) {
        throw;
    } catch (const std::exception& e) {
        Engine::Debug::LogError(file + ZipUtil::kPackFileFail + FullText(e));
        throw std::runtime_error(e.what());
    }
}

void PackDirectoryRun(const std::string& folderArg, const std::string& zip, int32_t packLevel,
    const ZipUtil::Passwd& passwd, const Run& run)
{
    const std::string folder = NormalFolder(folderArg);
    if (!fs::is_directory(folder)) throw NotFound(ZipUtil::kPackFailed + folder + ZipUtil::kNotFoundTail);
    const fs::path archive = fs::absolute(zip);
    if (archive.has_parent_path()) fs::create_directories(archive.parent_path());

    // Every file under the folder but the archive itself, sorted by its name in the archive.
    std::vector<std::string> names;
    int64_t total = 0;
    for (const auto& item : fs::recursive_directory_iterator(folder)) {
        if (!item.is_regular_file()) continue;
        std::error_code ec;
        if (fs::equivalent(item.path(), archive, ec)) continue;
        names.push_back(item.path().lexically_relative(folder).generic_string());
        total += int64_t(item.file_size());
    }
    std::sort(names.begin(), names.end());

    fs::remove(archive);
    Zip::ZipWriter writer(archive);
    try {
        Configure(writer, packLevel, passwd);
        int64_t done = 0;
        for (const std::string& name : names) {
            if (name.ends_with(".meta") || name.ends_with(".manifest")) continue;
            done = PackEntry(writer, folder + name, name, done, total, run);
        }
        writer.Close();
    } catch (const Cancelled&) {
        throw;
    } catch (const std::exception& e) {
        Engine::Debug::LogError(folder + ZipUtil::kPackDirectoryFail + FullText(e));
        throw std::runtime_error(e.what());
    }
}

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

int64_t DeclaredTotal(const std::string& zip, const ZipUtil::Passwd& passwd)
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

// Unpacks, or throws the failure text the completion callback receives.
void UnpackRun(const std::string& folderArg, const std::string& zip, const ZipUtil::Passwd& passwd, const Run& run)
{
    const std::string folder = NormalFolder(folderArg);
    if (!fs::is_regular_file(zip)) throw std::runtime_error(ZipUtil::kUnpackFailed + zip + ZipUtil::kNotFoundTail);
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
            std::vector<char> buffer(kBlockSize);
            reader.Open();
            while (size_t got = reader.Read(buffer.data(), buffer.size())) {
                run.Checkpoint();
                out.Write(buffer.data(), got);
                done += int64_t(got);
                run.Progress(done, total);
            }
            out.Close();
        }
        reader.Close();
    } catch (const Cancelled&) {
        throw;
    } catch (const std::exception& e) {
        throw std::runtime_error(folder + ZipUtil::kUnpackFileFail + FullText(e));
    }
}

Report ReportTo(const System::Action_long_long& progress)
{
    if (!progress) return nullptr;
    return [&progress](int64_t cur, int64_t total) { progress(cur, total); };
}

// Runs a pack on the calling thread: a missing source is logged, a failure raised.
template <class Pack>
void PackHere(Pack pack, const System::Action& complete)
{
    try {
        pack();
    } catch (const NotFound& e) {
        Engine::Debug::LogError(e.what());
        return;
    }
    if (complete) complete();
}

// Queues a job bound to a new record. `work` runs the operation, throwing its failure text; the
// record then fails with it, or is done. The record's job hold ends with the job, so a job dropped
// at shutdown still ends its record.
template <class Work>
std::shared_ptr<AsyncArgs> Queue(Work work)
{
    auto record = std::make_shared<AsyncArgs>();
    struct Hold {
        explicit Hold(std::shared_ptr<AsyncArgs> held)
            : record(std::move(held))
        {
            record->BeginJob();
        }
        ~Hold() { record->EndJob(); }
        Hold(const Hold&) = delete;
        Hold& operator=(const Hold&) = delete;
        std::shared_ptr<AsyncArgs> record;
    };
    auto hold = std::make_shared<Hold>(record);
    Engine::WorkerPool::Shared().Queue([hold, work = std::move(work)](std::stop_token stop) {
        AsyncArgs& args = *hold->record;
        Run run {[&args](int64_t cur, int64_t total) { args.Report(cur, total); }, &args, stop};
        try {
            work(run);
        } catch (const NotFound& e) {
            Engine::Debug::LogError(e.what());
            args.Fail(e.what());
            return;
        } catch (const std::exception& e) {
            args.Fail(e.what());
            return;
        }
        args.Finish();
    });
    return record;
}

} // namespace

void ZipUtil::PackFile(const std::string& file, const std::string& zip, const System::Action_long_long& progress,
    const System::Action& complete, int32_t packLevel, const Passwd& passwd)
{
    PackHere([&] { PackFileRun(file, zip, packLevel, passwd, Run {ReportTo(progress)}); }, complete);
}

void ZipUtil::PackDirectory(const std::string& folder, const std::string& zip,
    const System::Action_long_long& progress, const System::Action& complete, int32_t packLevel, const Passwd& passwd)
{
    PackHere([&] { PackDirectoryRun(folder, zip, packLevel, passwd, Run {ReportTo(progress)}); }, complete);
}

void ZipUtil::UnpackFile(const std::string& folder, const std::string& zip, const System::Action_long_long& progress,
    const System::Action_string& complete, const Passwd& passwd)
{
    std::optional<std::string> failure;
    try {
        UnpackRun(folder, zip, passwd, Run {ReportTo(progress)});
    } catch (const std::exception& e) {
        failure = e.what();
    }
    if (complete) complete(failure);
}

Engine::Array<std::string> ZipUtil::GetFileList(
    const std::string& zip, const System::Action_string& complete, const Passwd& passwd)
{
    if (!fs::is_regular_file(zip)) {
        if (complete) complete(kUnpackFailed + zip + kNotFoundTail);
        return nullptr;
    }
    auto names = std::make_shared<std::vector<std::string>>();
    std::optional<std::string> failure;
    try {
        Zip::ZipReader reader(zip);
        if (passwd) reader.SetPassword(*passwd);
        Zip::ZipReader::Entry entry;
        while (reader.Next(entry))
            if (!entry.directory) names->push_back(entry.name);
        reader.Close();
    } catch (const std::exception& e) {
        failure = kUnpackFileFail + FullText(e);
    }
    if (complete) complete(failure);
    return names;
}

std::shared_ptr<AsyncArgs> ZipUtil::PackFileAsync(
    const std::string& file, const std::string& zip, int32_t packLevel, const Passwd& passwd)
{
    return Queue([=](const Run& run) { PackFileRun(file, zip, packLevel, passwd, run); });
}

std::shared_ptr<AsyncArgs> ZipUtil::PackDirectoryAsync(
    const std::string& folder, const std::string& zip, int32_t packLevel, const Passwd& passwd)
{
    return Queue([=](const Run& run) { PackDirectoryRun(folder, zip, packLevel, passwd, run); });
}

std::shared_ptr<AsyncArgs> ZipUtil::UnpackFileAsync(const std::string& folder, const std::string& zip, const Passwd& passwd)
{
    Zip::ZipCodePage::SetDefault("UTF-8");
    return Queue([=](const Run& run) { UnpackRun(folder, zip, passwd, run); });
}
