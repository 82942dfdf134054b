#pragma once
// A waypoint of the waypoint graph: its id, its cell, the lines leaving it, and the state the
// last route search left on it.

#include "Engine/System/Collections/List.h"

#include <cstdint>
#include <memory>
#include <vector>

class PathLine;

class PathPoint {
public:
    using LineList = System::Collections::List<std::shared_ptr<PathLine>>;

    PathPoint(int32_t id, int32_t x, int32_t y);

    // The fields a route search reads of every waypoint it reaches come first, together.
    int32_t id = 0;
    int32_t x = 0;
    int32_t y = 0;
    int32_t F = 0;
    int32_t G = 0;
    int32_t H = 0;
    std::shared_ptr<LineList> PathLineList = std::make_shared<LineList>();
    std::shared_ptr<PathLine> parent;

private:
    friend class ZQPath;
    // What the route search keeps on a waypoint. A copy of a waypoint starts without it.
    struct Search {
        Search() = default;
        Search(const Search&) { }
        Search& operator=(const Search&) { return *this; }

        // Which search last reached the waypoint, and its place in that search's arrays.
        uint64_t mark = 0;
        uint32_t slot = 0;
        // How many graphs hold the waypoint: while one does, it lives.
        uint32_t holds = 0;
        // The lines of PathLineList as last read: valid while no line has been made or changed
        // since (`changes`) and no graph has let go of its waypoints (`releases`), and while
        // the list still holds the same lines.
        struct LineEnd {
            const PathLine* line;
            PathPoint* end;
            bool reverse;
            bool held; // the end was held by a graph, so it lives
        };
        std::vector<LineEnd> ends;
        uint64_t changes = ~uint64_t {0};
        uint64_t releases = 0;
    } search_;
};
