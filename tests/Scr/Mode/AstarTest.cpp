/*
 * Checks grid path finding from C++ and from Lua: which route wins among equals, the seam of a
 * looping map, the limit on expanded cells and the reuse of one searcher for many searches. The
 * table cases run as generated scripts through PathScript, while the limit and marker tests read
 * the fields of Astar directly. The last test runs a reference implementation beside it on seeded
 * random grids and compares the results. A searcher keeps its grid and markers between calls, so
 * several tests reuse one on purpose.
 */
#include "Scr/Mode/Astar.h"
#include "Support/PathReference.h"
#include "Support/PathScript.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

using ::testing::HasSubstr;

namespace {

struct SearchCase {
    const char* name;
    std::vector<std::string> rows;
    bool loop;
    int sx, sy, ex, ey;
    int limit; // -1: the default
    const char* path; // as cells() writes it
    // A successful search can rewrite the goal's column. On the looping row of ten, goal 8 is
    // reached leftwards over 0 and -1 as -2, which is 8 - 10; on the row of five, goal 7 becomes 7
    // - 5 = 2. Without a path the column stays as given.
    int endX; // end.X after the search
};

// The limit rows form a series: with limit 0 the start is still expanded, so a neighbouring goal
// is found, but a goal two cells away needs a second expansion and therefore limit 1.
const SearchCase kSearches[] = {
    {"same cell", {"...", "...", "..."}, false, 1, 1, 1, 1, -1, "1,1", 1},
    {"diagonal between two blocked cells", {".#", "#."}, false, 0, 0, 1, 1, -1, "0,0 1,1", 1},
    {"equal routes: up-right is tried before down-right", {"...", ".#.", "..."}, false, 0, 1, 2, 1, -1, "0,1 1,0 2,1",
        2},
    {"a goal in row 0", {"..", ".."}, false, 0, 1, 1, 0, -1, "0,1 1,0", 1},
    {"looping row crosses the seam", {".........."}, true, 1, 0, 8, 0, -1, "1,0 0,0 -1,0 -2,0", -2},
    {"plain row keeps to the map despite the wrapped estimate", {".........."}, false, 1, 0, 8, 0, -1,
        "1,0 2,0 3,0 4,0 5,0 6,0 7,0 8,0", 8},
    {"walled off", {".#.", ".#.", ".#."}, false, 0, 0, 2, 0, -1, "none", 2},
    {"limit 0 still finds the first cell popped", {"..."}, false, 0, 0, 1, 0, 0, "0,0 1,0", 1},
    {"limit 0 stops before the second expansion", {"..."}, false, 0, 0, 2, 0, 0, "none", 2},
    {"limit 1 allows it", {"..."}, false, 0, 0, 2, 0, 1, "0,0 1,0 2,0", 2},
    {"a goal column is matched modulo the width", {"....."}, false, 0, 0, 7, 0, -1, "0,0 1,0 2,0", 2},
};

TEST(AstarSearch, FollowsTheStepOrderTiesAndSeam)
{
    PathScript s;
    for (const auto& c : kSearches) {
        SCOPED_TRACE(c.name);
        // The end point goes into the global e so that its column can be read back after the
        // search. For limit -1 the assignment is left out and the searcher keeps its default.
        std::string code = "local g, w, h = grid(" + Rows(c.rows) + ")\na = Astar.New()\na:SetGrid(g, w, h, " +
            (c.loop ? "true" : "false") + ")\n" + (c.limit >= 0 ? "a.mSearchLimit = " + std::to_string(c.limit) : "") +
            "\ne = Point.New(" + std::to_string(c.ex) + ", " + std::to_string(c.ey) +
            ")\nr = cells(a:FindPath(Point.New(" + std::to_string(c.sx) + ", " + std::to_string(c.sy) + "), e))";
        EXPECT_EQ(s.Text(code, "r"), c.path);
        EXPECT_EQ(s.Eval<int>("e.X"), c.endX);
    }
}

TEST(AstarSearch, LimitBoundsTheExpandedCells)
{
    Astar a;
    std::vector<uint8_t> cells(40 * 40, 0);
    // 30 x 40 = 1200 free cells lie on the start's side of the wall, more than the largest limit
    // below, so the search ends at the limit and not for want of cells.
    for (int y = 0; y < 40; y++)
        cells[static_cast<size_t>(30 + y * 40)] = 1; // a wall the search cannot pass
    a.SetGrid(std::make_shared<std::vector<uint8_t>>(cells), 40, 40, false);
    for (int limit : {0, 5, 300}) {
        SCOPED_TRACE(limit);
        a.mSearchLimit = limit;
        EXPECT_EQ(a.FindPath(std::make_shared<Point>(0, 0), std::make_shared<Point>(35, 0)), nullptr);
        // The cell that goes over the limit is counted too, so limit 5 ends at 6.
        EXPECT_EQ(a.mCloseNodeCounter, limit + 1);
        EXPECT_TRUE(a.mStop);
        EXPECT_FALSE(a.mFound);
    }
}

TEST(AstarSearch, MarkersStartOverAtTheHundredAndTwentySeventhSearch)
{
    auto grid = std::make_shared<std::vector<uint8_t>>(std::vector<uint8_t> {0, 0, 1, 0, 0, 0, 0, 1, 0});
    Astar a;
    Astar fresh;
    a.SetGrid(grid, 3, 3, false);
    fresh.SetGrid(grid, 3, 3, false);
    auto expected = *fresh.FindPath(std::make_shared<Point>(0, 0), std::make_shared<Point>(2, 2));
    // A search takes two new marker values, beginning with 3 and 4, so the 126th uses 2 * 126 + 1
    // = 253 and 254. The next pair would be 255 and 256, and 256 no longer fits a byte.
    for (int search = 1; search <= 126; search++)
        a.FindPath(std::make_shared<Point>(0, search % 3), std::make_shared<Point>(2, 2));
    EXPECT_EQ(a.mOpenNodeValue, 253);
    EXPECT_EQ(a.mCloseNodeValue, 254);
    a.SetGrid(grid, 3, 3, false); // does not reset them
    // The restarted markers equal those of the first search. Marks left over from it must not pass
    // for current ones, or the route would differ from the one the fresh searcher found.
    EXPECT_EQ(*a.FindPath(std::make_shared<Point>(0, 0), std::make_shared<Point>(2, 2)), expected);
    EXPECT_EQ(a.mOpenNodeValue, 3);
    EXPECT_EQ(a.mCloseNodeValue, 4);
}

struct WalkCase {
    const char* expression;
    bool expected;
};

TEST(AstarFromScripts, CouldWalkAndValidIndex)
{
    // The looping grid is 4 wide and wraps negative columns upwards: -3 becomes 1, -4 becomes the
    // blocked 0, and -4001 becomes 3, since -4001 = -1001 * 4 + 3. Rows are not wrapped in the
    // plain grid's cases.
    const WalkCase kCases[] = {
        {"plain:CouldWalk(1, 0)", true},
        {"plain:CouldWalk(0, 0)", false},
        {"plain:CouldWalk(-1, 0)", false},
        {"plain:CouldWalk(4, 0)", false},
        {"plain:CouldWalk(1, 2)", false},
        {"plain:CouldWalk(1, -1)", false},
        {"loop:CouldWalk(5, 0)", true},
        {"loop:CouldWalk(-3, 0)", true},
        {"loop:CouldWalk(-4, 0)", false},
        {"loop:CouldWalk(-4001, 1)", true},
        {"plain:ValidIndex(4, 2)", true},
        {"plain:ValidIndex(5, 2)", false},
        {"plain:ValidIndex(0, 3)", false},
        {"plain:ValidIndex(-1, 0)", false},
    };
    PathScript s;
    ASSERT_EQ(s.Run(R"(
        local g, w, h = grid({'#...', '....'})
        plain = Astar.New(); plain:SetGrid(g, w, h, false)
        loop = Astar.New(); loop:SetGrid(g, w, h, true)
    )"),
        "");
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.expression);
        EXPECT_EQ(s.Eval<bool>(c.expression), c.expected);
    }
}

TEST(AstarFromScripts, OpenListKeepsEqualCostsInArrivalOrderAndSortsByRecordCost)
{
    PathScript s;
    // Before a search the records tie, so 5, 3, 7 come out as they went in. Afterwards 3, 0, 2 go
    // in and come out by cost as 0, 2, 3.
    EXPECT_EQ(s.Text(R"(
        local g, w, h = grid({'..........'})
        a = Astar.New(); a:SetGrid(g, w, h, false)
        for _, k in ipairs({5, 3, 7}) do a:OpenInsert(k) end
        local out = {}
        for i = 1, 3 do out[i] = a:OpenPop() end
        -- after a search each record holds its cost: cell 0 has 5, cell 2 has 9, cell 3 has 12
        a:FindPath(Point.New(1, 0), Point.New(8, 0))
        for _, k in ipairs({3, 0, 2}) do a:OpenInsert(k) end
        for i = 4, 6 do out[i] = a:OpenPop() end
        r = table.concat(out, ' ')
    )",
                  "r"),
        "5 3 7 0 2 3");
    EXPECT_THAT(s.Run("a:OpenPop()"), HasSubstr("the open list is empty"));
}

TEST(AstarFromScripts, GridFieldsAreReadAndWritten)
{
    PathScript s;
    // Scripts index mGrid from 0, row by row: the blocked cell at column 1 of row 1 is 1 + 1 * 3 =
    // 4.
    EXPECT_EQ(s.Text(R"(
        a = Astar.New()
        local g, w, h = grid({'...', '.#.'})
        a:SetGrid(g, w, h, false)
        r = table.concat({a.mGridWidth, a.mGridHeight, a.mSearchLimit, a.mGrid.Length, a.mGrid[4]}, ' ')
        a.mSearchLimit = 7
        r = r .. ' ' .. a.mSearchLimit
    )",
                  "r"),
        "3 2 2000 6 1 7");
}

// The grids and queries of one seed, on one of each implementation.
void CompareSearches(uint32_t seed)
{
    // The standard fixes the output of mt19937 for a seed, so a failing seed gives the same grid
    // and queries on any platform.
    std::mt19937 rng(seed);
    const int w = 8 + static_cast<int>(rng() % 40);
    const int h = 4 + static_cast<int>(rng() % 30);
    const bool loop = rng() % 2 == 0;
    const int percent = 10 + static_cast<int>(rng() % 35);
    std::vector<uint8_t> cells(static_cast<size_t>(w * h));
    for (auto& c : cells)
        c = static_cast<int>(rng() % 100) < percent ? static_cast<uint8_t>(1 + rng() % 255) : 0;
    Astar mine;
    reference::Astar theirs;
    mine.SetGrid(std::make_shared<std::vector<uint8_t>>(cells), w, h, loop);
    theirs.SetGrid(cells, w, h, loop);
    int found = 0;
    // One searcher serves all 320 searches, which takes its markers through their restart twice,
    // at the 127th and the 253rd.
    for (int search = 0; search < 320; search++) {
        SCOPED_TRACE("seed " + std::to_string(seed) + " search " + std::to_string(search));
        int limit = rng() % 4 == 0 ? static_cast<int>(rng() % 60) : 2000;
        mine.mSearchLimit = theirs.limit = limit;
        // Ends anywhere, blocked cells and cells past the width included.
        int sx = static_cast<int>(rng() % static_cast<uint32_t>(w + 4)) - 2;
        int sy = static_cast<int>(rng() % static_cast<uint32_t>(h));
        int ex = static_cast<int>(rng() % static_cast<uint32_t>(w + 4)) - 2;
        int ey = static_cast<int>(rng() % static_cast<uint32_t>(h));
        // The point copies ex and ey before the reference search runs, so both searches start from
        // the same goal even if one rewrites it.
        auto end = std::make_shared<Point>(ex, ey);
        auto got = mine.FindPath(std::make_shared<Point>(sx, sy), end);
        auto want = theirs.FindPath(sx, sy, ex, ey);
        // A failed ASSERT leaves this function but not the caller's loop, so the remaining seeds
        // still run.
        ASSERT_EQ(got != nullptr, want.has_value());
        if (got) {
            EXPECT_EQ(*got, *want);
            found++;
        }
        EXPECT_EQ(end->X, ex);
        EXPECT_EQ(end->Y, ey);
    }
    // Two searchers that find nothing also agree, so a minimum of real paths keeps the comparison
    // meaningful.
    EXPECT_GT(found, 20) << "seed " << seed << ": too few paths to compare";
}

TEST(AstarSearch, AgreesWithTheReferenceOnRandomGrids)
{
    for (uint32_t seed = 1; seed <= 12; seed++)
        CompareSearches(seed);
}

} // namespace
