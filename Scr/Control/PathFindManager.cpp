#include "Scr/Control/PathFindManager.h"

#include "Scr/Mode/PathMath.h"

#include <cmath>
#include <stdexcept>
#include <vector>

#if defined(__SSE__)
#include <xmmintrin.h>
#endif

namespace {

constexpr const char* kPointSizeTooSmall = "PathPointSize must be at least 1";
constexpr const char* kCorrectSizeTooSmall = "CorrectSize must be at least 1";
constexpr const char* kNoPath = "the path is nil";

const std::vector<int32_t>& Cells(const Engine::Array<int32_t>& path)
{
    if (!path) throw std::runtime_error(kNoPath);
    return *path;
}

// The path's points: pairs, a trailing odd value left out.
size_t PointCount(const std::vector<int32_t>& cells)
{
    return cells.size() / 2;
}

void Append(std::vector<int32_t>& to, const Engine::Array<int32_t>& from)
{
    to.insert(to.end(), from->begin(), from->end());
}

// The nearest integer, halves to the even one (the default rounding mode); one instruction where
// there is one, since the walk below rounds at every step.
int64_t RoundToEven(float v)
{
#if defined(__SSE__)
    return _mm_cvtss_si64(_mm_set_ss(v));
#else
    return std::llrint(v);
#endif
}

// The shift that brings a leg to the side of the seam where x lies: -W left of the map, +W at or
// right of its width.
int32_t SeamShift(int64_t x, int32_t width)
{
    if (x < 0) return -width;
    if (x >= width) return width;
    return 0;
}

} // namespace

PathFindManager::PathFindManager() = default;

int32_t PathFindManager::PathPointSize()
{
    return pathPointSize_;
}

void PathFindManager::SetSharedPathPointSize(int32_t value)
{
    if (value < 1) throw std::runtime_error(kPointSizeTooSmall);
    pathPointSize_ = value;
}

void PathFindManager::SetSearchLimit(int32_t value)
{
    astar->mSearchLimit = value;
}

void PathFindManager::SetPathPointSize(int32_t value)
{
    SetSharedPathPointSize(value);
}

void PathFindManager::SetCorrectMaxSize(int32_t value)
{
    CorrectMaxSize = value;
}

void PathFindManager::SetCorrectSize(int32_t value)
{
    if (value < 1) throw std::runtime_error(kCorrectSizeTooSmall);
    CorrectSize = value;
}

void PathFindManager::ClearPointAndLine()
{
    path->ClearPointAndLine();
}

void PathFindManager::AddPathPoint(int32_t id, int32_t x, int32_t y)
{
    path->AddPoint(id, x, y);
}

void PathFindManager::AddPathLine(int32_t start, int32_t end, bool reverse)
{
    path->AddLine(start, end, reverse);
}

void PathFindManager::SetGrid(Engine::ByteArray grid, int32_t gridWidth, int32_t gridHeight, int32_t loop)
{
    int32_t w = gridWidth / pathPointSize_;
    int32_t h = gridHeight / pathPointSize_;
    astar->SetGrid(std::move(grid), w, h, loop == 1);
    path->SetSize(w, h);
}

PathFindManager::Leg PathFindManager::FirstLeg(const ZQPath::PointSlots& slots, int32_t x, int32_t y, bool toWaypoint)
{
    for (const auto& p : *slots) {
        if (!p) break;
        auto cells = toWaypoint ? GetPath(x, y, p->x, p->y) : GetPath(p->x, p->y, x, y);
        if (cells) return {p, std::move(cells)};
    }
    return {};
}

Engine::Array<int32_t> PathFindManager::FindPath(int32_t fromX, int32_t fromY, int32_t toX, int32_t toY)
{
    const int32_t size = pathPointSize_;
    fromX /= size;
    fromY /= size;
    toX /= size;
    toY /= size;
    // A path of two points is already as thin as it gets, and nobody else holds this one.
    if (auto direct = GetPath(fromX, fromY, toX, toY)) return direct->size() <= 4 ? direct : SimplifyPath(direct);

    auto ns = path->NearPathPoint(fromX, fromY);
    if (!(*ns)[0]) return nullptr;
    Leg first = FirstLeg(ns, fromX, fromY, true);
    if (!first.waypoint) return nullptr;
    Leg last = FirstLeg(path->NearPathPoint(toX, toY), toX, toY, false);
    if (!last.waypoint) return nullptr;
    auto route = path->FindPathPointWay(last.waypoint, first.waypoint);
    // Two waypoints without a route between them are not joined by a jump across land.
    if (!route && first.waypoint != last.waypoint) return nullptr;

    const int32_t w = astar->mGridWidth;
    const std::vector<int32_t>& s1 = *first.cells;
    int32_t shift = SeamShift(s1[s1.size() - 2], w);
    if (route) {
        Offset(route, shift);
        shift = SeamShift((*route)[route->size() - 2], w);
    }
    Offset(last.cells, shift);

    auto joined = std::make_shared<std::vector<int32_t>>(s1);
    if (route) Append(*joined, route);
    Append(*joined, last.cells);
    return SimplifyPath(joined);
}

void PathFindManager::Offset(const Engine::Array<int32_t>& arr, int32_t offset)
{
    Cells(arr);
    for (size_t i = 0; i < arr->size(); i += 2)
        (*arr)[i] = Saturate32(int64_t {(*arr)[i]} + offset);
}

Engine::Array<int32_t> PathFindManager::ReverseArr(const Engine::Array<int32_t>& path)
{
    const auto& cells = Cells(path);
    auto reversed = std::make_shared<std::vector<int32_t>>();
    reversed->reserve(cells.size());
    for (size_t k = PointCount(cells); k-- > 0;) {
        reversed->push_back(cells[2 * k]);
        reversed->push_back(cells[2 * k + 1]);
    }
    return reversed;
}

Engine::Array<int32_t> PathFindManager::GetPath(int32_t fromX, int32_t fromY, int32_t toX, int32_t toY)
{
    astar->CheckGrid();
    Cell s {fromX, fromY};
    Cell e {toX, toY};
    if (!Correct(s) || !Correct(e)) return nullptr;
    // The requested start, not the corrected one: the ship is already there.
    if (LineIsFree(s.x, s.y, e.x, e.y)) return Engine::NewArray<int32_t>({fromX, fromY, e.x, e.y});
    return astar->FindPath(std::make_shared<Point>(s.x, s.y), std::make_shared<Point>(e.x, e.y));
}

Engine::Array<int32_t> PathFindManager::SimplifyPath(const Engine::Array<int32_t>& path)
{
    const auto& cells = Cells(path);
    const size_t n = PointCount(cells);
    auto kept = std::make_shared<std::vector<int32_t>>();
    if (n == 0) return kept;
    if (n > 1) astar->CheckGrid();
    auto keep = [&](size_t k) {
        kept->push_back(cells[2 * k]);
        kept->push_back(cells[2 * k + 1]);
    };
    keep(0);
    size_t cur = 0;
    while (cur != n - 1) {
        size_t next = cur + 1;
        for (size_t k = n - 1; k >= cur + 2; k--) {
            if (LineIsFree(cells[2 * cur], cells[2 * cur + 1], cells[2 * k], cells[2 * k + 1])) {
                next = k;
                break;
            }
        }
        keep(next);
        cur = next;
    }
    return kept;
}

std::shared_ptr<Point> PathFindManager::NearValidPoint(int32_t x, int32_t y)
{
    astar->CheckGrid();
    Cell cell {x, y};
    return Correct(cell) ? std::make_shared<Point>(cell.x, cell.y) : nullptr;
}

bool PathFindManager::Correct(Cell& cell) const
{
    const int64_t x = cell.x;
    const int64_t y = cell.y;
    if (astar->Walkable(x, y)) return true;
    const int64_t c = CorrectSize;
    const int64_t m = CorrectMaxSize;
    if (c >= m) return false;
    auto counts = [&](int64_t cx, int64_t cy) { return astar->ValidAt(cx, cy) && astar->Walkable(cx, cy); };
    for (int64_t r = c; r < m; r += c) {
        for (int64_t i = c; i <= r; i += c) {
            // Only offsets on the ring: every j when i is the ring's, else j = r alone.
            for (int64_t j = i == r ? c : r; j <= r; j += c) {
                const int64_t tries[8][2] = {{x + i, y}, {x - i, y}, {x, y - j}, {x, y + j}, {x + i, y + j},
                    {x - i, y + j}, {x + i, y - j}, {x - i, y - j}};
                for (const auto& t : tries) {
                    if (counts(t[0], t[1])) {
                        // Inside the map's columns and rows, so a 32-bit value.
                        cell = {static_cast<int32_t>(t[0]), static_cast<int32_t>(t[1])};
                        return true;
                    }
                }
            }
        }
    }
    return false;
}

bool PathFindManager::NoHinder(int32_t fromX, int32_t fromY, int32_t toX, int32_t toY)
{
    astar->CheckGrid();
    return LineIsFree(fromX, fromY, toX, toY);
}

bool PathFindManager::LineIsFree(int64_t fromX, int64_t fromY, int64_t toX, int64_t toY) const
{
    if (fromX == toX && fromY == toY) return true;
    // Single precision throughout, rounding halves to even: routes depend on which cells it tests.
    const float ex = static_cast<float>(toX - fromX);
    const float ey = static_cast<float>(toY - fromY);
    const float length = std::sqrt(ex * ex + ey * ey);
    const float dx = ex / length;
    const float dy = ey / length;
    const float tx = static_cast<float>(toX);
    const float ty = static_cast<float>(toY);
    float px = static_cast<float>(fromX);
    float py = static_cast<float>(fromY);
    const uint8_t* cells = astar->mGrid->data();
    const int64_t w = astar->mGridWidth;
    const int64_t h = astar->mGridHeight;
    // A walk that has not arrived after this many steps never will: far from the origin a unit
    // step can vanish in rounding.
    const double cap = std::ceil(static_cast<double>(length)) + 2;
    for (double steps = 0; std::fabs(px - tx) > 1 || std::fabs(py - ty) > 1; steps++) {
        if (steps >= cap) return false;
        const float nx = px + dx;
        const float ny = py + dy;
        // A step that changes nothing would test the same cell up to the cap.
        if (nx == px && ny == py) return false;
        px = nx;
        py = ny;
        const int64_t cx = RoundToEven(px);
        const int64_t cy = RoundToEven(py);
        // Inside the map, the cell's byte; elsewhere the grid search's own test.
        if (cx >= 0 && cx < w && cy >= 0 && cy < h ? cells[cx + cy * w] != 0 : !astar->Walkable(cx, cy)) return false;
    }
    return true;
}
