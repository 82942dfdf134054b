#include "Pack.h"

#include "SeashellConfig.h"
#include "Engine/AssetBundleFormat.h"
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

using Engine::AssetKind;

struct KindOfExtension {
    const char* extension;
    AssetKind kind;
};
// Any other file is a bytes asset.
constexpr KindOfExtension kKinds[] = {
    {".txt", AssetKind::Text},
    {".json", AssetKind::Text},
    {".xml", AssetKind::Text},
    {".csv", AssetKind::Text},
    {".lua", AssetKind::Text},
    {".png", AssetKind::Image},
    {".jpg", AssetKind::Image},
    {".jpeg", AssetKind::Image},
    {".scene", AssetKind::Scene},
};

AssetKind KindOf(const fs::path& file)
{
    for (const auto& k : kKinds)
        if (file.extension() == k.extension) return k.kind;
    return AssetKind::Bytes;
}

void WriteBundle(const fs::path& output, const std::vector<Engine::AssetBundleFormat::Asset>& assets, bool header)
{
    auto bundle = std::make_shared<std::vector<uint8_t>>(Engine::AssetBundleFormat::Write(assets));
    if (header) bundle = EncryptUtil::EncryptAB(output.string(), bundle, BuildConfig::kBundleHeaderModulus);
    WriteAll(output, *bundle);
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

size_t Bundle(const fs::path& input, const fs::path& output)
{
    if (!fs::is_directory(input)) throw std::runtime_error("not a folder: " + input.string());
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(input))
        if (entry.is_regular_file()) files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    const fs::path target = fs::weakly_canonical(output);
    std::vector<Engine::AssetBundleFormat::Asset> assets;
    for (const auto& file : files) {
        if (fs::weakly_canonical(file) == target)
            throw std::runtime_error("output would overwrite input " + file.string());
        auto bytes = ReadAll(file);
        assets.push_back({KindOf(file), fs::relative(file, input).generic_string(), std::move(*bytes)});
    }
    WriteBundle(output, assets, true);
    return assets.size();
}

void Manifest(const fs::path& output, const std::vector<fs::path>& bundles)
{
    std::string listing;
    for (const auto& bundle : bundles)
        listing += bundle.filename().string() + "\n";
    WriteBundle(output, {{AssetKind::Manifest, "AssetBundleManifest", {listing.begin(), listing.end()}}}, false);
}

void Archive(const fs::path& folder, const fs::path& zip)
{
    if (!fs::is_directory(folder)) throw std::runtime_error("no folder " + folder.string());
    ZipArchiver::PackDirectory(
        folder.generic_string(), zip.generic_string(), ZipArchiver::kDefaultLevel, std::nullopt, {});
}

} // namespace Pack
