#pragma once
// What the scripts route ships with: pixel positions in, cell paths out. Unwalkable ends move to
// a nearby walkable cell; a free straight line answers at once, else the grid search runs, and
// when it fails the route goes through the waypoint graph, joined across the map's seam. The
// answer is thinned to the points where the course changes.

#include "Engine/Array.h"
#include "Scr/Mode/Astar.h"
#include "Scr/Mode/Point.h"
#include "Scr/Mode/ZQPath.h"

#include <cstdint>
#include <memory>

class PathFindManager {
public:
    PathFindManager();

    void SetSearchLimit(int32_t value);
    void SetPathPointSize(int32_t value);
    void SetCorrectMaxSize(int32_t value);
    void SetCorrectSize(int32_t value);
    void ClearPointAndLine();
    void AddPathPoint(int32_t id, int32_t x, int32_t y);
    void AddPathLine(int32_t start, int32_t end, bool reverse);
    // Sizes in pixels; `loop` 1 means the map wraps horizontally.
    void SetGrid(Engine::ByteArray grid, int32_t gridWidth, int32_t gridHeight, int32_t loop);
    Engine::Array<int32_t> FindPath(int32_t fromX, int32_t fromY, int32_t toX, int32_t toY);
    void Offset(const Engine::Array<int32_t>& arr, int32_t offset);
    Engine::Array<int32_t> ReverseArr(const Engine::Array<int32_t>& path);
    Engine::Array<int32_t> GetPath(int32_t fromX, int32_t fromY, int32_t toX, int32_t toY);
    Engine::Array<int32_t> SimplifyPath(const Engine::Array<int32_t>& path);
    std::shared_ptr<Point> NearValidPoint(int32_t x, int32_t y);
    bool NoHinder(int32_t fromX, int32_t fromY, int32_t toX, int32_t toY);

    // Pixels per cell, shared by every manager; at least 1.
    static int32_t PathPointSize();
    static void SetSharedPathPointSize(int32_t value);

    std::shared_ptr<Astar> astar = std::make_shared<Astar>();
    std::shared_ptr<ZQPath> path = std::make_shared<ZQPath>();
    int32_t CorrectMaxSize = 16;
    int32_t CorrectSize = 2;

private:
    struct Cell {
        int32_t x;
        int32_t y;
    };
    // NearValidPoint on a grid already checked: moves `cell` to its correction; false for none.
    bool Correct(Cell& cell) const;
    // NoHinder on a grid already checked.
    bool LineIsFree(int64_t fromX, int64_t fromY, int64_t toX, int64_t toY) const;
    // GetPath's first route to or from the waypoints of `slots`, tried in order.
    struct Leg {
        std::shared_ptr<PathPoint> waypoint;
        Engine::Array<int32_t> cells;
    };
    Leg FirstLeg(const ZQPath::PointSlots& slots, int32_t x, int32_t y, bool toWaypoint);

    static inline int32_t pathPointSize_ = 8;
};
