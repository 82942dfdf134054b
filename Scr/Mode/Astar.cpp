/*
 * Searches a byte grid, where 0 is walkable, for a path of unit steps. FindPath seeds the open
 * list with the start, expands records from it, and on reaching the goal lets WalkBack follow the
 * parent links. Records are reached by key through KeyOf and RecordOf and outlive a search, so
 * AdvanceMarkers gives each search new marker values that make older records read as untouched.
 * SetGrid must come first, since it supplies the grid and sizes the record block.
 */
#include "Scr/Mode/Astar.h"

#include "Scr/Mode/PathMath.h"

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <stdexcept>
#include <string>

namespace {

constexpr const char* kNoGrid = "Astar has no grid: SetGrid comes before any search";
constexpr const char* kEmptyOpenList = "the open list is empty";
constexpr const char* kNoPoint = "start and end must be points";

// Positions off the rows can only be a search's start, alone in its search; they share this key.
constexpr int64_t kOffRows = std::numeric_limits<int64_t>::min();
constexpr int64_t kInt32Min = std::numeric_limits<int32_t>::min();
constexpr int64_t kInt32Max = std::numeric_limits<int32_t>::max();

void CheckSize(const Engine::ByteArray& grid, int64_t width, int64_t height)
{
    if (!grid) throw std::runtime_error(kNoGrid);
    if (width < 1 || height < 0)
        throw std::runtime_error(
            "grid size " + std::to_string(width) + " x " + std::to_string(height) + " needs a width of at least 1");
    if (static_cast<uint64_t>(width) * static_cast<uint64_t>(height) != grid->size())
        throw std::runtime_error("grid of " + std::to_string(grid->size()) + " bytes is not " + std::to_string(width) +
            " x " + std::to_string(height) + " cells");
}

} // namespace

Astar::Astar() = default;

void Astar::SetGrid(Engine::ByteArray grid, int32_t gridWidth, int32_t gridHeight, bool loop)
{
    CheckSize(grid, gridWidth, gridHeight);
    mGrid = std::move(grid);
    mGridWidth = gridWidth;
    mGridHeight = gridHeight;
    mLoop = loop;
    // The open list holds record addresses, so it is emptied before the records are replaced.
    mOpen.Clear();
    otherKeys_.clear();
    others_.clear();
    cells_.assign(mGrid->size(), Record {});
}

void Astar::CheckGrid() const
{
    CheckSize(mGrid, mGridWidth, mGridHeight);
}

int64_t Astar::KeyOf(int64_t x, int64_t y) const
{
    int64_t w = mGridWidth;
    int64_t h = mGridHeight;
    if (y < 0 || y >= h) return kOffRows;
    if (x >= 0 && x < w) return x + y * w;
    // Columns beyond the grid count from the lowest 32-bit value, so each position gets its own
    // negative key: with h = 10, x = -2147483647 and y = 3 the offset is 1 * 10 + 3 = 13 and the
    // key -14.
    return -1 - ((x - kInt32Min) * h + y);
}

Astar::Record& Astar::RecordOf(int64_t key)
{
    // The bound is the block SetGrid allocated. If the grid fields were changed to a larger grid
    // since, the extra cells get their records through the map.
    if (key >= 0 && static_cast<uint64_t>(key) < cells_.size()) return cells_[static_cast<size_t>(key)];
    auto [it, added] = otherKeys_.try_emplace(key, nullptr);
    if (added) it.value() = &others_.emplace_back();
    return *it->second;
}

int64_t Astar::Estimate(int64_t x, int64_t y, int64_t ex, int64_t ey) const
{
    // Takes the shorter way, direct or across the seam, whether or not mLoop is set. With width
    // 10, x = 1, ex = 9 and dy = 3, the ways are 8 + 3 and 2 + 3, so the default weight 2 gives
    // 10.
    int64_t d = x - ex;
    int64_t wrapped = x < ex ? d + mGridWidth : d - mGridWidth;
    int64_t dy = Abs64(y - ey);
    return mHEstimate * std::min(Abs64(d) + dy, Abs64(wrapped) + dy);
}

void Astar::ClearRecords()
{
    std::fill(cells_.begin(), cells_.end(), Record {});
    otherKeys_.clear();
    others_.clear();
}

void Astar::AdvanceMarkers()
{
    // From the default values the pairs run from 3 and 4 up to 253 and 254. Another step would
    // wrap the closed marker to 0, the untouched status, so the records are wiped and the count
    // restarts.
    if (mCloseNodeValue > 253) {
        ClearRecords();
        mOpenNodeValue = 1;
        mCloseNodeValue = 2;
    }
    mOpenNodeValue = static_cast<uint8_t>(mOpenNodeValue + 2);
    mCloseNodeValue = static_cast<uint8_t>(mCloseNodeValue + 2);
}

void Astar::OpenInsert(RecordKey value)
{
    auto key = static_cast<int64_t>(value);
    Open(RecordOf(key), key);
}

Astar::RecordKey Astar::OpenPop()
{
    if (mOpen.Empty()) throw std::runtime_error(kEmptyOpenList);
    return static_cast<RecordKey>(mOpen.Pop().key);
}

bool Astar::CouldWalk(int32_t x, int32_t y)
{
    CheckGrid();
    return Walkable(x, y);
}

bool Astar::ValidIndex(int32_t x, int32_t y)
{
    return ValidAt(x, y);
}

Engine::Array<int32_t> Astar::FindPath(const std::shared_ptr<Point>& start, const std::shared_ptr<Point>& end)
{
    if (!start || !end) throw std::runtime_error(kNoPoint);
    CheckGrid();
    AdvanceMarkers();
    mFound = false;
    mStop = false;
    mCloseNodeCounter = 0;
    mOpen.Clear();

    const uint8_t open = mOpenNodeValue;
    const uint8_t closed = mCloseNodeValue;
    const int64_t w = mGridWidth;
    const int64_t ex = end->X;
    const int64_t ey = end->Y;
    const int64_t goalColumn = Wrap(ex, w);

    int64_t startKey = KeyOf(start->X, start->Y);
    Record& first = RecordOf(startKey);
    first.g = 0;
    first.parentX = first.x = start->X;
    first.parentY = first.y = start->Y;
    first.status = open;
    Open(first, startKey);

    while (!mOpen.Empty()) {
        Record& cur = *mOpen.Pop().record;
        // A record improved while open is queued again, so an older entry may surface after the
        // record was closed.
        if (cur.status == closed) continue;
        // Columns compare modulo the width: with looping and width 10, a goal at column 9 can be
        // reached as x = -1, and that is what `end` then receives.
        if (cur.y == ey && (cur.x == ex || Wrap(cur.x, w) == goalColumn)) {
            end->X = cur.x;
            end->Y = cur.y;
            cur.status = closed;
            mFound = true;
            return WalkBack(cur.x, cur.y);
        }
        // Tested after the goal check and before expanding: a limit of 2000 allows 2001
        // expansions, and the next record popped can still be the goal.
        if (mCloseNodeCounter > mSearchLimit) break;
        for (const auto& step : mDirection) {
            int64_t nx = cur.x + step[0];
            int64_t ny = cur.y + step[1];
            // A position must stay a 32-bit value to be recorded and returned.
            if (nx < kInt32Min || nx > kInt32Max || !Walkable(nx, ny)) continue;
            int32_t newG = cur.g + 1;
            int64_t key = KeyOf(nx, ny);
            Record& next = RecordOf(key);
            // Markers of earlier searches do not match, so their old costs are ignored. A closed
            // record is reopened when reached more cheaply, which can happen because the weighted
            // estimate may exceed the true cost.
            if ((next.status == open || next.status == closed) && next.g <= newG) continue;
            next.x = static_cast<int32_t>(nx);
            next.y = static_cast<int32_t>(ny);
            next.parentX = cur.x;
            next.parentY = cur.y;
            next.g = newG;
            // Must be set before Open, which orders the entry by the f stored in the record.
            next.f = newG + Estimate(nx, ny, ex, ey);
            Open(next, key);
            next.status = open;
        }
        mCloseNodeCounter++;
        cur.status = closed;
    }
    mStop = true;
    return nullptr;
}

Engine::Array<int32_t> Astar::WalkBack(int64_t x, int64_t y)
{
    auto path = std::make_shared<std::vector<int32_t>>();
    for (;;) {
        const Record& r = RecordOf(KeyOf(x, y));
        path->push_back(static_cast<int32_t>(y));
        path->push_back(static_cast<int32_t>(x));
        // Only the start is its own parent; its cost of 0 keeps the search from giving it another.
        if (r.parentX == x && r.parentY == y) break;
        x = r.parentX;
        y = r.parentY;
    }
    // Built goal first, y before x, so one reversal leaves x before y, start first.
    std::reverse(path->begin(), path->end());
    mStop = true;
    return path;
}
