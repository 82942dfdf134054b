// Loading a 20 MiB bundle through AssetLoader (LoadAsync, then polling `assets` once a frame until
// they are there) against reading the same file whole into memory, in the same run; and the peak
// of heap bytes each holds over its start, against the bundle's size.

#include "Engine/AssetBundleFormat.h"
#include "Engine/ManualClock.h"
#include "Engine/Player.h"
#include "RatioReporter.h"
#include "Scr/Mode/AssetLoader.h"
#include "Scr/Mode/Const/Config.h"
#include "Scr/Mode/EncryptUtil.h"
#include "SeashellConfig.h"

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <new>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Heap bytes in use and their high-water mark, counted by the replaced global operators.
std::atomic<int64_t> inUse {0};
std::atomic<int64_t> peak {0};

// fetch_add returns the total before the change, so adding delta gives this call's own new total:
// 100 in use and a delta of 50 make 150. A failed exchange reloads high, so the loop ends once the
// peak is at least that total, whichever thread raised it.
void Count(int64_t delta)
{
    const int64_t now = inUse.fetch_add(delta) + delta;
    int64_t high = peak.load();
    while (now > high && !peak.compare_exchange_weak(high, now)) { }
}

constexpr size_t kAssets = 20;
constexpr size_t kAssetSize = size_t(1) << 20;
constexpr const char* kName = "ships.ab";

struct Bundle {
    fs::path folder;
    fs::path file;
    int64_t size = 0;
};

// The first call builds and writes the file, and later calls return the same record. Both
// benchmarks make that call ahead of their loops, so building it adds nothing to their times or
// peaks.
const Bundle& TheBundle()
{
    static const Bundle bundle = [] {
        Bundle b;
        b.folder = fs::temp_directory_path() / ("seashell-bundle-bench-" + std::to_string(getpid()));
        fs::create_directories(b.folder);
        b.file = b.folder / kName;
        std::vector<Engine::AssetBundleFormat::Asset> assets;
        for (size_t i = 0; i < kAssets; ++i)
            assets.push_back({Engine::AssetKind::Bytes, "part" + std::to_string(i) + ".bytes",
                std::vector<uint8_t>(kAssetSize, uint8_t(i))});
        const auto bytes = std::make_shared<std::vector<uint8_t>>(Engine::AssetBundleFormat::Write(assets));
        const auto packed = EncryptUtil::EncryptAB(kName, bytes, BuildConfig::kBundleHeaderModulus);
        // The stream is a temporary, so it is flushed and closed at the end of this statement,
        // before a benchmark opens the file.
        std::ofstream(b.file, std::ios::binary)
            .write(reinterpret_cast<const char*>(packed->data()), std::streamsize(packed->size()));
        b.size = int64_t(packed->size());
        return b;
    }();
    return bundle;
}

std::map<std::string, std::vector<double>> peaks; // peak over the start / bundle size, per benchmark

// Lowers the mark to what is in use now; without this a higher peak from an earlier iteration
// would be counted again.
void StartPeak()
{
    peak.store(inUse.load());
}

// Keeps the largest ratio of a repetition's iterations. With 5 MiB in use at the start, a peak of
// 45 MiB and a bundle of 20 MiB, the ratio is (45 - 5) / 20 = 2.
void RecordPeak(int64_t start, double& worst)
{
    worst = std::max(worst, double(peak.load() - start) / double(TheBundle().size));
}

void ReadTheFile(benchmark::State& state)
{
    const Bundle& bundle = TheBundle();
    double worst = 0;
    for (auto _ : state) {
        const int64_t start = inUse.load();
        StartPeak();
        std::ifstream in(bundle.file, std::ios::binary);
        std::vector<uint8_t> bytes(size_t(bundle.size));
        in.read(reinterpret_cast<char*>(bytes.data()), std::streamsize(bytes.size()));
        benchmark::DoNotOptimize(bytes.data());
        RecordPeak(start, worst);
    }
    // The iteration count is fixed, so the library enters this function once per repetition and
    // the list gets one value for each.
    peaks["ReadTheFile"].push_back(worst);
}

void LoadAsyncToAssets(benchmark::State& state)
{
    const Bundle& bundle = TheBundle();
    auto clock = std::make_shared<Engine::ManualClock>();
    Engine::Player player(clock);
    Config::ResPath = bundle.folder.string() + "/";
    double worst = 0;
    for (auto _ : state) {
        const int64_t start = inUse.load();
        StartPeak();
        AssetLoader loader;
        loader.LoadAsync(kName, std::nullopt, true, false);
        Engine::Array<std::shared_ptr<Engine::Object>> assets;
        // An error ends the wait too, so a load that reports one does not spin on; the check after
        // the loop tests for missing assets before it reads their count.
        while (!assets && !loader.error) {
            clock->Advance(0.001);
            player.RunFrame();
            assets = loader.GetAssets();
        }
        if (!assets || assets->size() != kAssets) state.SkipWithError("the bundle did not load");
        // The peak is read while the assets and the loader are still alive. The release and one
        // more frame follow with the timer stopped, before the next iteration takes its start
        // value.
        RecordPeak(start, worst);
        state.PauseTiming();
        assets.reset();
        loader.Destroy(true);
        player.RunFrame();
        state.ResumeTiming();
    }
    peaks["LoadAsyncToAssets"].push_back(worst);
}

constexpr const char* kBaseline = "ReadTheFile";
constexpr const char* kOurs = "LoadAsyncToAssets";

void PrintPeaks()
{
    std::printf("\n%-22s peak heap over the start / bundle size (%lld bytes): each repetition; min median max\n",
        "operation", static_cast<long long>(TheBundle().size));
    for (auto& [name, values] : peaks) {
        std::printf("%-22s", name.c_str());
        for (double v : values)
            std::printf(" %.3f", v);
        // Sorting waits until the values are printed in run order. With 7 repetitions, index 7 / 2
        // = 3 is the middle one.
        std::sort(values.begin(), values.end());
        std::printf(";  %.3f %.3f %.3f\n", values.front(), values[values.size() / 2], values.back());
    }
}

} // namespace

// The header is one max_align_t long, so the pointer handed out keeps malloc's alignment. If that
// size is 32, a request for 100 bytes takes 132 from malloc and counts as 100. Array new ends up
// here by default; direct malloc calls are not counted.
void* operator new(size_t size)
{
    // The size is kept in front of the block, so delete knows what it gives back.
    auto* block = static_cast<size_t*>(std::malloc(size + sizeof(std::max_align_t)));
    if (!block) throw std::bad_alloc();
    *block = size;
    Count(int64_t(size));
    return reinterpret_cast<char*>(block) + sizeof(std::max_align_t);
}

void operator delete(void* p) noexcept
{
    if (!p) return;
    char* block = static_cast<char*>(p) - sizeof(std::max_align_t);
    // The stored size must be read before free gives the block back.
    Count(-int64_t(*reinterpret_cast<size_t*>(block)));
    std::free(block);
}

void operator delete(void* p, size_t) noexcept
{
    operator delete(p);
}

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    for (const char* name : {kBaseline, kOurs}) {
        auto* b = benchmark::RegisterBenchmark(name, name == kBaseline ? ReadTheFile : LoadAsyncToAssets);
        b->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(7)->Iterations(10);
    }
    RatioReporter reporter("ours / reading the file", {{kOurs, kOurs, kBaseline}}, RatioReporter::Time::Real);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatios();
    PrintPeaks();
    fs::remove_all(TheBundle().folder);
    benchmark::Shutdown();
    return 0;
}
