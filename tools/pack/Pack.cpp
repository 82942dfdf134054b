#include "Pack.h"

#include "SeashellConfig.h"
#include "Scr/Mode/EncryptUtil.h"
#include "Scr/Mode/ZipArchiver.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <optional>
#include <set>
#include <stdexcept>

namespace fs = std::filesystem;

namespace Pack {

namespace {

struct Job {
    fs::path from;
    fs::path to;
};

Engine::ByteArray ReadAll(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path.string());
    auto bytes =
        std::make_shared<std::vector<uint8_t>>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (in.bad()) throw std::runtime_error("cannot read " + path.string());
    return bytes;
}

void WriteAll(const fs::path& path, const std::vector<uint8_t>& bytes)
{
    fs::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    out.close();
    if (!out) throw std::runtime_error("cannot write " + path.string());
}

// Refuses the whole job before writing anything when a target is one of the inputs or two
// inputs go to one target: packing never destroys its own sources.
void CheckTargets(const std::vector<Job>& jobs)
{
    std::set<fs::path> sources;
    for (const auto& job : jobs)
        sources.insert(fs::weakly_canonical(job.from));
    std::set<fs::path> targets;
    for (const auto& job : jobs) {
        const fs::path target = fs::weakly_canonical(job.to);
        if (sources.count(target)) throw std::runtime_error("output would overwrite input " + job.from.string());
        if (!targets.insert(target).second)
            throw std::runtime_error("two inputs would be written to " + job.to.string());
    }
}

} // namespace

size_t Scripts(const fs::path& input, const fs::path& output, bool plain)
{
    if (!fs::is_directory(input)) throw std::runtime_error("not a folder: " + input.string());
    std::vector<Job> jobs;
    for (const auto& entry : fs::recursive_directory_iterator(input)) {
        if (entry.is_regular_file() && entry.path().extension() == ".lua")
            jobs.push_back({entry.path(), output / fs::relative(entry.path(), input)});
    }
    std::sort(jobs.begin(), jobs.end(), [](const Job& a, const Job& b) { return a.from < b.from; });
    CheckTargets(jobs);
    for (const auto& job : jobs) {
        auto bytes = ReadAll(job.from);
        if (!plain) EncryptUtil::Encrypt(bytes, BuildConfig::kScriptScrambleKey);
        WriteAll(job.to, *bytes);
    }
    return jobs.size();
}

size_t Bundles(const fs::path& output, const std::vector<fs::path>& files)
{
    std::vector<Job> jobs;
    for (const auto& file : files) {
        if (!fs::is_regular_file(file)) throw std::runtime_error("not a file: " + file.string());
        jobs.push_back({file, output / file.filename()});
    }
    CheckTargets(jobs);
    for (const auto& job : jobs) {
        const auto packed =
            EncryptUtil::EncryptAB(job.from.string(), ReadAll(job.from), BuildConfig::kBundleHeaderModulus);
        WriteAll(job.to, *packed);
    }
    return jobs.size();
}

void Archive(const fs::path& folder, const fs::path& zip)
{
    if (!fs::is_directory(folder)) throw std::runtime_error("no folder " + folder.string());
    ZipArchiver::PackDirectory(
        folder.generic_string(), zip.generic_string(), ZipArchiver::kDefaultLevel, std::nullopt, {});
}

} // namespace Pack
