#include "Scr/Mode/ZipUtil.h"

#include "Engine/Debug.h"
#include "Engine/WorkerPool.h"
#include "Scr/Mode/AsyncArgs.h"
#include "Scr/Mode/ZipArchiver.h"
#include "Zip/ZipCodePage.h"

#include <filesystem>
#include <stop_token>

namespace {

using Run = ZipArchiver::Control;

Run ReportTo(const System::Action_long_long& progress)
{
    if (!progress) return {};
    return {[&progress](int64_t cur, int64_t total) { progress(cur, total); }};
}

// Runs a pack on the calling thread: a missing source is logged, a failure raised.
template <class Pack>
void PackHere(Pack pack, const System::Action& complete)
{
    try {
        pack();
    } catch (const ZipArchiver::NotFound& e) {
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
        const Run run {[&args](int64_t cur, int64_t total) { args.Report(cur, total); },
            [&args, stop] { return args.CancelRequested() || stop.stop_requested(); }};
        try {
            work(run);
        } catch (const ZipArchiver::NotFound& e) {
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
    PackHere([&] { ZipArchiver::PackFile(file, zip, packLevel, passwd, ReportTo(progress)); }, complete);
}

void ZipUtil::PackDirectory(const std::string& folder, const std::string& zip, const System::Action_long_long& progress,
    const System::Action& complete, int32_t packLevel, const Passwd& passwd)
{
    PackHere([&] { ZipArchiver::PackDirectory(folder, zip, packLevel, passwd, ReportTo(progress)); }, complete);
}

void ZipUtil::UnpackFile(const std::string& folder, const std::string& zip, const System::Action_long_long& progress,
    const System::Action_string& complete, const Passwd& passwd)
{
    std::optional<std::string> failure;
    try {
        ZipArchiver::Unpack(folder, zip, passwd, ReportTo(progress));
    } catch (const std::exception& e) {
        failure = e.what();
    }
    if (complete) complete(failure);
}

Engine::Array<std::string> ZipUtil::GetFileList(
    const std::string& zip, const System::Action_string& complete, const Passwd& passwd)
{
    if (!std::filesystem::is_regular_file(zip)) {
        if (complete) complete(ZipArchiver::kUnpackFailed + zip + ZipArchiver::kNotFoundTail);
        return nullptr;
    }
    std::optional<std::string> failure;
    auto names = std::make_shared<std::vector<std::string>>(ZipArchiver::List(zip, passwd, failure));
    if (complete) complete(failure);
    return names;
}

std::shared_ptr<AsyncArgs> ZipUtil::PackFileAsync(
    const std::string& file, const std::string& zip, int32_t packLevel, const Passwd& passwd)
{
    return Queue([=](const Run& run) { ZipArchiver::PackFile(file, zip, packLevel, passwd, run); });
}

std::shared_ptr<AsyncArgs> ZipUtil::PackDirectoryAsync(
    const std::string& folder, const std::string& zip, int32_t packLevel, const Passwd& passwd)
{
    return Queue([=](const Run& run) { ZipArchiver::PackDirectory(folder, zip, packLevel, passwd, run); });
}

std::shared_ptr<AsyncArgs> ZipUtil::UnpackFileAsync(
    const std::string& folder, const std::string& zip, const Passwd& passwd)
{
    Zip::ZipCodePage::SetDefault("UTF-8");
    return Queue([=](const Run& run) { ZipArchiver::Unpack(folder, zip, passwd, run); });
}
