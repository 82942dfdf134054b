// Route queries per second on sea maps of three sizes (straight, detour, unreachable and
// fallback queries) and on a 1,000-waypoint graph, each beside the plain second implementation
// of the tests in the same run; one limit-bound grid search as the yardstick of a failing query;
// and the node-record bytes per cell.

#include "Scr/Control/PathFindManager.h"
#include "Support/PathReference.h"

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace {

struct Query {
    int fx, fy, tx, ty;
};

struct Sea {
    int w, h;
    std::vector<uint8_t> cells;
    std::vector<std::array<int, 3>> points; // id, x, y
    std::vector<std::array<int, 3>> lines; // start, end, reverse
    std::map<std::string, std::vector<Query>> queries;
};

template <class Facade>
void Chart(const Sea& sea, Facade& f)
{
    for (const auto& p : sea.points)
        f.AddPoint(p[0], p[1], p[2]);
    for (const auto& l : sea.lines)
        f.AddLine(l[0], l[1], l[2] != 0);
}

// The reference facade with the manager's setup calls.
struct ReferenceFacade : reference::Facade {
    void Load(const Sea& sea) { SetGrid(sea.cells, sea.w, sea.h, true); }
    void AddPoint(int id, int x, int y) { graph.AddPoint(id, x, y); }
    void AddLine(int a, int b, bool r) { graph.AddLine(a, b, r); }
};

// Cells in, as the reference takes them: one pixel a cell while it lives.
struct Manager : PathFindManager {
    Manager() { SetSharedPathPointSize(1); }
    ~Manager() { SetSharedPathPointSize(8); }
    void Load(const Sea& sea) { SetGrid(std::make_shared<std::vector<uint8_t>>(sea.cells), sea.w, sea.h, 1); }
    void AddPoint(int id, int x, int y) { AddPathPoint(id, x, y); }
    void AddLine(int a, int b, bool r) { AddPathLine(a, b, r); }
};

// A looping sea with round islands over about a quarter of it, sealed lakes, and a lattice of
// waypoints joined where the water between them is open.
Sea MakeSea(int w, int h)
{
    Sea sea {w, h, std::vector<uint8_t>(static_cast<size_t>(w) * h, 0), {}, {}, {}};
    std::mt19937 rng(static_cast<uint32_t>(w * 7 + h));
    auto at = [&](int x, int y) -> uint8_t& { return sea.cells[static_cast<size_t>(x + y * w)]; };
    int radius = std::max(3, h / 12);
    for (int k = 0; k < w * h / (radius * radius * 10); k++) {
        int cx = static_cast<int>(rng() % w), cy = static_cast<int>(rng() % h);
        int r = radius / 2 + static_cast<int>(rng() % radius);
        for (int y = std::max(0, cy - r); y < std::min(h, cy + r); y++)
            for (int x = cx - r; x < cx + r; x++)
                if ((x - cx) * (x - cx) + (y - cy) * (y - cy) < r * r) at(((x % w) + w) % w, y) = 1;
    }
    // Sealed lakes: a ring of land around open water.
    std::vector<std::pair<int, int>> lakes;
    for (int k = 0; k < 6; k++) {
        int cx = 10 + static_cast<int>(rng() % (w - 20)), cy = 10 + static_cast<int>(rng() % (h - 20));
        for (int y = cy - 4; y <= cy + 4; y++)
            for (int x = cx - 4; x <= cx + 4; x++)
                at(x, y) = (std::abs(x - cx) == 4 || std::abs(y - cy) == 4) ? 1 : 0;
        lakes.emplace_back(cx, cy);
    }
    ReferenceFacade ref;
    ref.SetGrid(sea.cells, w, h, true);
    const int step = std::max(8, w / 32);
    std::map<std::pair<int, int>, int> ids;
    for (int y = step / 2; y < h; y += step)
        for (int x = step / 2; x < w; x += step)
            if (auto p = ref.NearValidPoint(x, y)) {
                int id = static_cast<int>(sea.points.size());
                sea.points.push_back({id, p->first, p->second});
                ids[{x, y}] = id;
            }
    auto join = [&](std::pair<int, int> a, std::pair<int, int> b, bool reverse) {
        if (!ids.count(a) || !ids.count(b)) return;
        const auto& p = sea.points[static_cast<size_t>(ids[a])];
        const auto& q = sea.points[static_cast<size_t>(ids[b])];
        int qx = reverse ? q[1] + w : q[1];
        if (ref.NoHinder(p[1], p[2], qx, q[2])) sea.lines.push_back({p[0], q[0], reverse ? 1 : 0});
    };
    for (const auto& [cell, id] : ids) {
        (void)id;
        auto [x, y] = cell;
        join(cell, {x, y + step}, false);
        if (x + step < w)
            join(cell, {x + step, y}, false);
        else
            join(cell, {step / 2, y}, true);
    }
    Chart(sea, ref);
    auto water = [&] {
        for (;;) {
            int x = static_cast<int>(rng() % w), y = static_cast<int>(rng() % h);
            if (!at(x, y)) return std::pair {x, y};
        }
    };
    const size_t wanted = 24;
    auto add = [&](const std::string& kind, Query q) {
        if (sea.queries[kind].size() < wanted) sea.queries[kind].push_back(q);
    };
    for (int tries = 0; tries < 20000 && sea.queries["detour"].size() < wanted; tries++) {
        // Detours: a short way with land across the straight line, found by the grid search.
        auto [fx, fy] = water();
        int tx = fx + static_cast<int>(rng() % 121) - 60,
            ty = std::clamp(fy + static_cast<int>(rng() % 61) - 30, 0, h - 1);
        if (tx < 0 || tx >= w || at(tx, ty)) continue;
        if (!ref.NoHinder(fx, fy, tx, ty) && ref.GetPath(fx, fy, tx, ty)) add("detour", {fx, fy, tx, ty});
    }
    for (int tries = 0; tries < 4000; tries++) {
        auto [fx, fy] = water();
        auto [tx, ty] = water();
        if (ref.NoHinder(fx, fy, tx, ty))
            add("straight", {fx, fy, tx, ty});
        else if (sea.queries["fallback"].size() < wanted && std::abs(fx - tx) > w / 4 && !ref.GetPath(fx, fy, tx, ty) &&
            ref.FindPath(fx, fy, tx, ty))
            add("fallback", {fx, fy, tx, ty});
    }
    for (size_t k = 0; k < wanted; k++) {
        auto [fx, fy] = water();
        auto [lx, ly] = lakes[k % lakes.size()];
        sea.queries["unreachable"].push_back({fx, fy, lx, ly});
    }
    return sea;
}

const Sea& SeaOf(int w, int h)
{
    static std::map<std::pair<int, int>, Sea> seas;
    auto it = seas.find({w, h});
    if (it == seas.end()) it = seas.emplace(std::pair {w, h}, MakeSea(w, h)).first;
    return it->second;
}

template <class Facade>
void RunQueries(benchmark::State& state, int w, int h, const std::string& kind)
{
    const Sea& sea = SeaOf(w, h);
    Facade f;
    f.Load(sea);
    Chart(sea, f);
    const auto& queries = sea.queries.at(kind);
    for (auto _ : state)
        for (const auto& q : queries)
            benchmark::DoNotOptimize(f.FindPath(q.fx, q.fy, q.tx, q.ty));
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * queries.size()));
    state.counters["queries"] = static_cast<double>(queries.size());
}

// One grid search that ends at the expansion limit: into a sealed lake.
void RunLimitBound(benchmark::State& state, int w, int h)
{
    const Sea& sea = SeaOf(w, h);
    Astar a;
    a.SetGrid(std::make_shared<std::vector<uint8_t>>(sea.cells), w, h, true);
    const auto& queries = sea.queries.at("unreachable");
    for (auto _ : state)
        for (const auto& q : queries)
            benchmark::DoNotOptimize(
                a.FindPath(std::make_shared<Point>(q.fx, q.fy), std::make_shared<Point>(q.tx, q.ty)));
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * queries.size()));
}

// Heap bytes per cell the grid search holds: its records once it has a grid, and all it holds
// after a search that ends at the limit (records, the open list, records across the seam).
void RunRecordBytes(benchmark::State& state, int w, int h)
{
    const Sea& sea = SeaOf(w, h);
    auto grid = std::make_shared<std::vector<uint8_t>>(sea.cells);
    const Query& q = sea.queries.at("unreachable").front();
    const double cells = static_cast<double>(w) * h;
    double records = 0;
    double searched = 0;
    for (auto _ : state) {
        size_t before = mallinfo2().uordblks;
        auto a = std::make_unique<Astar>();
        a->SetGrid(grid, w, h, true);
        records = static_cast<double>(mallinfo2().uordblks - before) / cells;
        a->FindPath(std::make_shared<Point>(q.fx, q.fy), std::make_shared<Point>(q.tx, q.ty));
        searched = static_cast<double>(mallinfo2().uordblks - before) / cells;
        benchmark::DoNotOptimize(a);
    }
    state.counters["record_bytes_per_cell"] = records;
    state.counters["after_search_bytes_per_cell"] = searched;
}

// The graph alone: the five nearest waypoints of both ends, then the route between the nearest.
struct GraphQueries {
    int w = 2000, h = 1000;
    std::vector<std::array<int, 3>> points;
    std::vector<std::array<int, 3>> lines;
    std::vector<Query> queries;
};

const GraphQueries& Graph1000()
{
    static const GraphQueries g = [] {
        GraphQueries g;
        std::mt19937 rng(1000);
        for (int id = 0; id < 1000; id++)
            g.points.push_back({id, static_cast<int>(rng() % g.w), static_cast<int>(rng() % g.h)});
        // Each waypoint joined to a few near ones, as charts are drawn.
        for (int id = 0; id < 1000; id++)
            for (int k = 0; k < 3; k++) {
                int other = static_cast<int>(rng() % 1000);
                if (std::abs(g.points[static_cast<size_t>(other)][1] - g.points[static_cast<size_t>(id)][1]) < 300)
                    g.lines.push_back({id, other, rng() % 8 == 0 ? 1 : 0});
            }
        for (int q = 0; q < 64; q++)
            g.queries.push_back({static_cast<int>(rng() % g.w), static_cast<int>(rng() % g.h),
                static_cast<int>(rng() % g.w), static_cast<int>(rng() % g.h)});
        return g;
    }();
    return g;
}

// The two graphs behind one face: the five nearest of a cell, and the route between two of them.
struct MineGraph {
    ZQPath zq;
    void SetSize(int w, int h) { zq.SetSize(w, h); }
    void AddPoint(int id, int x, int y) { zq.AddPoint(id, x, y); }
    void AddLine(int a, int b, bool r) { zq.AddLine(a, b, r); }
    std::shared_ptr<PathPoint> Nearest(int x, int y) { return (*zq.NearPathPoint(x, y))[0]; }
    auto Route(const std::shared_ptr<PathPoint>& a, const std::shared_ptr<PathPoint>& b)
    {
        return zq.FindPathPointWay(a, b);
    }
};

struct ReferenceGraph {
    reference::Graph graph;
    void SetSize(int w, int) { graph.SetSize(w); }
    void AddPoint(int id, int x, int y) { graph.AddPoint(id, x, y); }
    void AddLine(int a, int b, bool r) { graph.AddLine(a, b, r); }
    reference::Waypoint* Nearest(int x, int y) { return graph.Near(x, y)[0]; }
    auto Route(reference::Waypoint* a, reference::Waypoint* b) { return graph.Route(a, b); }
};

template <class G>
void RunGraph(benchmark::State& state)
{
    const auto& g = Graph1000();
    G graph;
    graph.SetSize(g.w, g.h);
    for (const auto& p : g.points)
        graph.AddPoint(p[0], p[1], p[2]);
    for (const auto& l : g.lines)
        graph.AddLine(l[0], l[1], l[2] != 0);
    for (auto _ : state)
        for (const auto& q : g.queries) {
            auto a = graph.Nearest(q.fx, q.fy);
            auto b = graph.Nearest(q.tx, q.ty);
            benchmark::DoNotOptimize(graph.Route(b, a));
        }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * g.queries.size()));
}

const int kSizes[][2] = {{128, 64}, {512, 256}, {1024, 512}};
const char* const kKinds[] = {"straight", "detour", "unreachable", "fallback"};

const bool kRegistered = [] {
    for (const auto& size : kSizes) {
        int w = size[0], h = size[1];
        std::string map = std::to_string(w) + "x" + std::to_string(h);
        for (const char* kind : kKinds) {
            std::string k = kind;
            benchmark::RegisterBenchmark(("FindPath/" + map + "/" + k + "/mine").c_str(),
                [w, h, k](benchmark::State& s) { RunQueries<Manager>(s, w, h, k); });
            benchmark::RegisterBenchmark(("FindPath/" + map + "/" + k + "/reference").c_str(),
                [w, h, k](benchmark::State& s) { RunQueries<ReferenceFacade>(s, w, h, k); });
        }
        benchmark::RegisterBenchmark(
            ("LimitBoundSearch/" + map).c_str(), [w, h](benchmark::State& s) { RunLimitBound(s, w, h); });
        benchmark::RegisterBenchmark(("RecordBytes/" + map).c_str(), [w, h](benchmark::State& s) {
            RunRecordBytes(s, w, h);
        })->Iterations(1);
    }
    benchmark::RegisterBenchmark("Graph1000/mine", RunGraph<MineGraph>);
    benchmark::RegisterBenchmark("Graph1000/reference", RunGraph<ReferenceGraph>);
    return true;
}();

} // namespace

BENCHMARK_MAIN();
