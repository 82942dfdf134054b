#pragma once
// Grid A*: eight unit steps, a Manhattan estimate weighted by 2 that also measures across the
// horizontal seam, a first-in-first-out open list among equal costs, and an expansion limit. The
// node records persist between searches, told apart by markers that change with each search.

#include "Engine/Array.h"
#include "Scr/Mode/OpenList.h"
#include "Scr/Mode/Point.h"

#include <tsl/robin_map.h>

#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

class Astar {
public:
    // The key of a position's record: x + y × W inside the grid; every other position has a key
    // of its own below 0.
    enum class RecordKey : int64_t {};

    Astar();

    void SetGrid(Engine::ByteArray grid, int32_t gridWidth, int32_t gridHeight, bool loop);
    void OpenInsert(RecordKey value);
    RecordKey OpenPop();
    // The path from `start` to `end` as x0, y0, x1, y1, …, or none; a found path writes the
    // position reached into `end`.
    Engine::Array<int32_t> FindPath(const std::shared_ptr<Point>& start, const std::shared_ptr<Point>& end);
    bool CouldWalk(int32_t x, int32_t y);
    bool ValidIndex(int32_t x, int32_t y);

    // Fails unless the grid fields describe the grid bytes; scripts may have written any of them.
    void CheckGrid() const;
    // CouldWalk and ValidIndex over 64-bit positions; Walkable needs a checked grid.
    bool Walkable(int64_t x, int64_t y) const
    {
        int64_t w = mGridWidth;
        if (y < 0 || y >= mGridHeight) return false;
        if (x < 0 || x >= w) {
            if (!mLoop) return false;
            x = Wrap(x, w);
        }
        return (*mGrid)[static_cast<size_t>(x + y * w)] == 0;
    }
    bool ValidAt(int64_t x, int64_t y) const { return x >= 0 && y >= 0 && x <= mGridWidth && y <= mGridHeight; }
    // The remainder of x by w (w ≥ 1), never negative.
    static int64_t Wrap(int64_t x, int64_t w)
    {
        int64_t r = x % w;
        return r < 0 ? r + w : r;
    }

    Engine::ByteArray mGrid;
    int32_t mGridWidth = 0;
    int32_t mGridHeight = 0;
    bool mFound = false;
    bool mStop = false;
    int32_t mCloseNodeCounter = 0;
    uint8_t mOpenNodeValue = 1;
    uint8_t mCloseNodeValue = 2;
    int32_t mHEstimate = 2;
    int32_t mSearchLimit = 2000;
    // up, right, down, left, then up-right, down-right, down-left, up-left (y grows downward)
    static constexpr int8_t mDirection[8][2] = {{0, -1}, {1, 0}, {0, 1}, {-1, 0}, {1, -1}, {1, 1}, {-1, 1}, {-1, -1}};
    bool mLoop = false;

private:
    // One node record; F is 64-bit because the estimate of far positions does not fit 32 bits.
    struct Record {
        int64_t f;
        int32_t g;
        int32_t parentX;
        int32_t parentY;
        int32_t x;
        int32_t y;
        uint8_t status; // the marker of the search that last touched it; 0 when never touched
    };

    int64_t KeyOf(int64_t x, int64_t y) const;
    Record& RecordOf(int64_t key);
    struct Entry {
        Record* record;
        int64_t key;
    };
    void Open(Record& record, int64_t key)
    {
        mOpen.Insert({&record, key}, [](const Entry& e) { return e.record->f; });
    }
    int64_t Estimate(int64_t x, int64_t y, int64_t ex, int64_t ey) const;
    void AdvanceMarkers();
    void ClearRecords();
    Engine::Array<int32_t> WalkBack(int64_t x, int64_t y);

    // Records of keys 0 … size − 1 (the cells of the grid given to SetGrid) lie in one block;
    // those of every other key in a deque, found through the map. Neither moves a record, so
    // the open list holds their addresses. All read as zeros until first written.
    std::vector<Record> cells_;
    std::deque<Record> others_;
    tsl::robin_map<int64_t, Record*> otherKeys_;
    OpenList<Entry> mOpen;
};
