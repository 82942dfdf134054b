// Unpacking and packing a tree of mixed files on the worker pool, each until a polling main thread
// sees the record done, beside the unzip and zip -6 commands on the same archive and folder in the
// same run. Counters: the bytes per second of the tree, and for the jobs the growth of the
// resident set while they ran.

#include "Scr/Mode/AsyncArgs.h"
#include "Scr/Mode/ZipUtil.h"
#include "Support/TempDir.h"
#include "Support/ZipTools.h"

#include <benchmark/benchmark.h>

#include <malloc.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <map>
#include <memory>
#include <thread>

namespace fs = std::filesystem;

namespace {

// A tree of `mib` MiB: two fifths incompressible bundles of 1 MiB, two fifths scripts of 256 KiB,
// one fifth small files of 4 KiB, in nested folders; and the archive zip -6 makes of it.
struct Tree {
    TempDir dir;
    fs::path src, zip;
    int64_t bytes = 0;

    explicit Tree(int mib)
        : src(dir.Path() / "src")
        , zip(dir.Path() / "tree.zip")
    {
        const size_t total = size_t(mib) << 20;
        unsigned n = 0;
        auto add = [&](const std::string& folder, const std::string& bytesOf) {
            WriteFile(src / folder / ("f" + std::to_string(n++) + ".dat"), bytesOf);
            bytes += int64_t(bytesOf.size());
        };
        for (size_t i = 0; i < total * 2 / 5 / (1 << 20); i++)
            add("bundles/" + std::to_string(i % 4), RandomBytes(1 << 20, n));
        for (size_t i = 0; i < total * 2 / 5 / (256 << 10); i++)
            add("lua/" + std::to_string(i % 8), ScriptText(256 << 10, n));
        for (size_t i = 0; i < total / 5 / (4 << 10); i++)
            add("small/" + std::to_string(i % 16) + "/" + std::to_string(i % 3), ScriptText(4 << 10, n));
        std::string out;
        if (Shell("cd " + Quote(src) + " && zip -6 -qr " + Quote(zip) + " .", &out) != 0) throw std::runtime_error(out);
    }
};

Tree& TreeOf(int mib)
{
    static std::map<int, std::unique_ptr<Tree>> trees;
    auto& tree = trees[mib];
    if (!tree) tree = std::make_unique<Tree>(mib);
    return *tree;
}

// The heap in use: what the job allocates, whether or not the pages were resident before.
int64_t HeapBytes()
{
    struct mallinfo2 info = mallinfo2();
    return int64_t(info.uordblks + info.hblkhd);
}

int64_t ResidentBytes()
{
    std::ifstream status("/proc/self/statm");
    long pages = 0, resident = 0;
    status >> pages >> resident;
    return int64_t(resident) * sysconf(_SC_PAGESIZE);
}

// The largest growth seen, above where a job started, of the resident set and of the heap in use.
struct Growth {
    int64_t rss = 0, heap = 0;
    void Max(const Growth& other)
    {
        rss = std::max(rss, other.rss);
        heap = std::max(heap, other.heap);
    }
};

// Polls as the login scene does each frame (here every millisecond) until the record is done.
Growth PollUntilEnded(const AsyncArgs& record, const Growth& base)
{
    Growth peak;
    auto sample = [&] { peak.Max({ResidentBytes() - base.rss, HeapBytes() - base.heap}); };
    while (!record.GetIsDone() && !record.GetError()) {
        sample();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    if (record.GetError()) throw std::runtime_error(*record.GetError());
    sample();
    return peak;
}

Growth Now()
{
    return {ResidentBytes(), HeapBytes()};
}

void Report(benchmark::State& state, const Tree& tree, const Growth* growth = nullptr)
{
    state.SetBytesProcessed(int64_t(state.iterations()) * tree.bytes);
    if (!growth) return;
    state.counters["rss_growth_MiB"] = double(growth->rss) / (1 << 20);
    state.counters["heap_growth_MiB"] = double(growth->heap) / (1 << 20);
}

void Fresh(const fs::path& path)
{
    fs::remove_all(path);
}

// Runs a job per iteration until its record is done, from a fresh output.
template <class Start>
void JobBench(benchmark::State& state, const fs::path& output, Start start)
{
    Tree& tree = TreeOf(int(state.range(0)));
    Growth growth;
    for (auto _ : state) {
        state.PauseTiming();
        Fresh(tree.dir.Path() / output);
        const Growth base = Now();
        state.ResumeTiming();
        growth.Max(PollUntilEnded(*start(tree), base));
    }
    Report(state, tree, &growth);
}

// Runs a shell command per iteration, from a fresh output.
template <class Command>
void CommandBench(benchmark::State& state, const fs::path& output, Command command)
{
    Tree& tree = TreeOf(int(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        Fresh(tree.dir.Path() / output);
        state.ResumeTiming();
        if (Shell(command(tree, tree.dir.Path() / output)) != 0) state.SkipWithError("the command failed");
    }
    Report(state, tree);
}

void BM_UnpackFileAsync(benchmark::State& state)
{
    JobBench(state, "ours", [](const Tree& tree) {
        return ZipUtil::UnpackFileAsync((tree.dir.Path() / "ours").string(), tree.zip.string(), std::nullopt);
    });
}

void BM_UnzipCommand(benchmark::State& state)
{
    CommandBench(state, "theirs",
        [](const Tree& tree, const fs::path& out) { return "unzip -qq " + Quote(tree.zip) + " -d " + Quote(out); });
}

void BM_PackDirectoryAsync(benchmark::State& state)
{
    JobBench(state, "ours.zip", [](const Tree& tree) {
        return ZipUtil::PackDirectoryAsync(tree.src.string(), (tree.dir.Path() / "ours.zip").string(), 6, std::nullopt);
    });
}

void BM_ZipCommand(benchmark::State& state)
{
    CommandBench(state, "theirs.zip", [](const Tree& tree, const fs::path& out) {
        return "cd " + Quote(tree.src) + " && zip -6 -qr " + Quote(out) + " .";
    });
}

void Sizes(benchmark::internal::Benchmark* b)
{
    b->Arg(5)->Arg(50)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(5);
}

BENCHMARK(BM_UnpackFileAsync)->Apply(Sizes);
BENCHMARK(BM_UnzipCommand)->Apply(Sizes);
BENCHMARK(BM_PackDirectoryAsync)->Apply(Sizes);
BENCHMARK(BM_ZipCommand)->Apply(Sizes);

} // namespace

BENCHMARK_MAIN();
