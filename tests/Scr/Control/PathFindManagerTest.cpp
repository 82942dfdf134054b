/*
 * Checks route finding in two ways: Lua scripts with expected routes or error texts written by
 * hand, and random maps on which the C++ manager must agree with a reference implementation query
 * by query. The script tests share one fixture that owns the Lua side; the random test calls the
 * manager directly. The size of a cell in pixels is one static value for all managers, so each
 * test has to start from a known size and put 8 back at its end.
 */
#include "Scr/Control/PathFindManager.h"
#include "Support/PathReference.h"
#include "Support/PathScript.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <random>
#include <string>

using ::testing::HasSubstr;

namespace {

// Every test leaves the shared cell size as the scripts find it at start.
class PathFindManagerScript : public ::testing::Test {
protected:
    ~PathFindManagerScript() override { PathFindManager::SetSharedPathPointSize(8); }

    PathScript s;
};

// One script run on a new manager over its own small map; the text left in r is compared with
// expected.
struct FacadeCase {
    const char* name;
    std::vector<std::string> rows; // one byte a cell
    // Handed to SetGrid as it is: 1 joins the left and right edges of the map, 0 keeps them as
    // borders.
    int loop;
    const char* code; // with m set up; sets r
    const char* expected;
};

// A looping 20 x 10 map cut by a wall at x = 10: the open water runs on across the seam.
const std::vector<std::string> kCutRing(10, "..........#.........");

// Routes read as x,y cells parted by spaces. At 8 pixels a cell, the point 15,23 lies in cell 1,2,
// and -7 becomes 0 rather than -1. Cases that set the size to 1 pass cells directly. A route over
// the seam does not wrap its numbers: on the ring of 20 columns, x = 23 is column 3 reached to the
// right, and x = -8 is column 12 reached to the left.
const FacadeCase kFacade[] = {
    {"pixels become cells, truncated toward zero", {"........", "........", "........"}, 0,
        "r = cells(m:FindPath(15, 23, 40, 23)) .. ' ' .. cells(m:FindPath(-7, 0, 40, 0))", "1,2 5,2 0,0 5,0"},
    {"open water: the two cells", {"........"}, 0, "r = cells(m:FindPath(0, 0, 56, 0))", "0,0 7,0"},
    {"a start inside an obstacle keeps the requested cell", {"#.......", "#......."}, 0,
        "r = cells(m:GetPath(0, 0, 7, 0))", "0,0 7,0"},
    {"a detour around land, thinned", {"......", ".####.", "......"}, 0, "r = cells(m:FindPath(0, 8, 40, 8))",
        "0,1 1,0 4,0 5,1"},
    {"correction tries even offsets only", {"#..", "###"}, 0,
        "local p = m:NearValidPoint(0, 0); r = p.X .. ',' .. p.Y .. ' ' .. tostring(m:NearValidPoint(0, 1))",
        "2,0 nil"},
    {"a walkable cell is its own correction", {"...."}, 1, "local p = m:NearValidPoint(-3, 0); r = p.X .. ',' .. p.Y",
        "-3,0"},
    {"correction stays inside the map's columns", {"#..", "###"}, 1, "r = tostring(m:NearValidPoint(0, 1))", "nil"},
    {"no correction when the step is not below the bound", {"#...."}, 0,
        "m:SetCorrectMaxSize(2); r = tostring(m:NearValidPoint(0, 0))", "nil"},
    {"adjacent cells need no test", {".#"}, 0, "r = tostring(m:NoHinder(0, 0, 1, 0))", "true"},
    {"the end cell is tested only when a step lands on it", {"...#", "..#."}, 0,
        "r = tostring(m:NoHinder(0, 0, 3, 0)) .. ' ' .. tostring(m:NoHinder(0, 0, 2, 1))", "true false"},
    {"thinning keeps the ends", {"........"}, 0,
        "r = cells(m:SimplifyPath({0, 0, 1, 0, 2, 0, 3, 0})) .. ' ' .. cells(m:SimplifyPath({4, 0}))", "0,0 3,0 4,0"},
    {"thinning ignores a trailing odd value", {"........"}, 0, "r = cells(m:SimplifyPath({0, 0, 1, 0, 2, 0, 9}))",
        "0,0 2,0"},
    {"reverse and offset", {"."}, 0,
        "local a = {1, 2, 3, 4}; local o = m:ReverseArr(a); local b = m:ReverseArr({1, 2, 3, 4, 5}); m:Offset(o, 10);"
        "r = cells(o) .. ' ' .. cells(b)",
        "13,4 11,2 3,4 1,2"},
    {"no waypoints: none", {".#.."}, 0, "r = cells(m:FindPath(0, 0, 24, 0))", "none"},
    {"a fallback leg ending left of the seam shifts the route left", kCutRing, 1,
        "m:SetPathPointSize(1); m:SetSearchLimit(3); m:AddPathPoint(1, 18, 5); m:AddPathPoint(2, 14, 5);"
        "m:AddPathLine(1, 2, false); r = cells(m:FindPath(1, 5, 12, 5))",
        "1,5 -8,5"},
    {"a fallback leg ending at the width shifts the route right", kCutRing, 1,
        "m:SetPathPointSize(1); m:SetSearchLimit(3); m:AddPathPoint(1, 0, 5); m:AddPathPoint(2, 2, 5);"
        "m:AddPathLine(1, 2, false); r = cells(m:FindPath(17, 5, 3, 5))",
        "17,5 23,5"},
    {"two waypoints without a route between them: none", kCutRing, 1,
        "m:SetPathPointSize(1); m:SetSearchLimit(3); m:AddPathPoint(1, 0, 5); m:AddPathPoint(2, 2, 5);"
        "r = cells(m:FindPath(17, 5, 3, 5))",
        "none"},
    {"one waypoint serving both ends joins the legs", kCutRing, 1,
        "m:SetPathPointSize(1); m:SetSearchLimit(3); m:AddPathPoint(1, 0, 5); r = cells(m:FindPath(17, 5, 2, 5))",
        "17,5 22,5"},
    {"the grid search's limit is the manager's", {".........."}, 0,
        "m:SetPathPointSize(1); m:SetSearchLimit(0); r = cells(m:GetPath(0, 0, 5, 0))", "0,0 5,0"},
};

TEST_F(PathFindManagerScript, RoutesAsTheScriptsExpect)
{
    for (const auto& c : kFacade) {
        SCOPED_TRACE(c.name);
        // The case before may have left the size at 1, and the script below computes the map's
        // pixel size from it.
        PathFindManager::SetSharedPathPointSize(8);
        // The grid holds one byte a cell; its size is given in pixels.
        std::string code = "local g, w, h = grid(" + Rows(c.rows) +
            ")\nm = PathFindManager.New()\nm:SetGrid(g, w * PathFindManager.PathPointSize, h * "
            "PathFindManager.PathPointSize, " +
            std::to_string(c.loop) + ")\n" + c.code;
        // The grid is set while the size is still 8, so a row of 20 cells goes in as 160 pixels. A
        // case that then sets the size to 1 keeps its 20 columns, as the grid was already divided
        // into cells.
        EXPECT_EQ(s.Text(code, "r"), c.expected);
    }
}

TEST_F(PathFindManagerScript, PathPointSizeIsSharedByEveryManager)
{
    // The size is read from the class each time: 8 as the fixture leaves it, 4 after a setter call
    // on one manager, 2 after a plain assignment to the class field.
    EXPECT_EQ(
        s.Text("local a, b = PathFindManager.New(), PathFindManager.New(); local n = PathFindManager.PathPointSize;"
               "a:SetPathPointSize(4); local m = PathFindManager.PathPointSize; PathFindManager.PathPointSize = 2;"
               "r = n .. ' ' .. m .. ' ' .. PathFindManager.PathPointSize",
            "r"),
        "8 4 2");
}

TEST_F(PathFindManagerScript, HostileScriptsGetErrorsNotCrashes)
{
    // Scripts can write the fields of the bound objects, so the width and the bytes may disagree
    // after SetGrid. The grid of a has 5 x 4 = 20 bytes; a width of 6 would need 24, so the sizes
    // must be compared before a cell is read. The last string of each case is a piece of the
    // expected message.
    const PathScriptCase kCases[] = {
        {"a widened mGridWidth", "a.mGridWidth = a.mGridWidth + 1; a:FindPath(Point.New(0, 0), Point.New(1, 1))",
            "bytes is not 6 x 4 cells"},
        {"a widened mGridWidth, walking", "a.mGridWidth = 40; a:CouldWalk(39, 3)", "bytes is not 40 x 4 cells"},
        {"a grid swapped for a shorter one", "a.mGrid = 'ab'; a:FindPath(Point.New(0, 0), Point.New(1, 1))",
            "grid of 2 bytes"},
        {"a width of 0", "a:SetGrid('', 0, 0, false)", "width of at least 1"},
        {"a nil end point", "a:FindPath(Point.New(0, 0), nil)", "start and end must be points"},
        {"a nil endPoint of a line",
            "local z = ZQPath.New(); z:SetSize(10, 10); z:AddPoint(1, 0, 0); z:AddPoint(2, 3, 0); z:AddLine(1, 2, "
            "false);"
            "z.path[1].PathLineList[0].endPoint = nil; z:FindPathPointWay(z.path[1], z.path[2])",
            "has a line without an end point"},
        {"PathPointSize = 0", "PathFindManager.PathPointSize = 0", "PathPointSize must be at least 1"},
        {"SetPathPointSize(0)", "m:SetPathPointSize(0)", "PathPointSize must be at least 1"},
        {"SetCorrectSize(0)", "m:SetCorrectSize(0)", "CorrectSize must be at least 1"},
        {"a query before SetGrid", "PathFindManager.New():FindPath(0, 0, 8, 8)", "SetGrid comes before any search"},
        {"a nil path to thin", "m:SimplifyPath(nil)", "the path is nil"},
        {"a nil path to shift", "m:Offset(nil, 3)", "the path is nil"},
        {"a negative grid size", "m:SetGrid('', -8, 8, 0)", "width of at least 1"},
        {"an empty open list", "Astar.New():OpenPop()", "the open list is empty"},
    };
    // Both objects see the same map size: a is given 5 x 4 cells, and m is given 40 x 32 pixels,
    // which at 8 pixels a cell is also 5 x 4 cells, or 20 bytes.
    ExpectErrors(s, R"(
        a = Astar.New(); a:SetGrid(('\0'):rep(20), 5, 4, true)
        m = PathFindManager.New(); m:SetGrid(('\0'):rep(20), 40, 32, 1)
    )",
        kCases);
}

// A float holds each whole number only up to 2^24 = 16777216. On the way to 1e8 the walk reaches
// an x where x + 1 rounds back to x, and without a cap the loop would never end.
TEST_F(PathFindManagerScript, AWalkThatCannotArriveEnds)
{
    // Far from the origin a unit step vanishes in single precision: the walk stops at its cap.
    EXPECT_EQ(
        s.Text("m = PathFindManager.New(); m:SetGrid(('\\0'):rep(64), 64, 64, 1); r = m:NoHinder(0, 0, 1e8, 0)", "r"),
        "false");
    // This reuses the manager m from the script above. 1e4 is far below the float limit, so the
    // unit steps still count and the walk arrives, passing round the looping map many times.
    EXPECT_EQ(s.Text("r = m:NoHinder(0, 0, 1e4, 0)", "r"), "true");
}

// One map of a seed on one manager and on the reference, the same queries on both.
void CompareQueries(uint32_t seed)
{
    // The standard fixes the number sequence of mt19937 but not the results of its distributions,
    // so plain remainders keep a seed's map the same on every platform. Adding or moving a draw
    // changes everything drawn after it.
    std::mt19937 rng(seed);
    const int w = 30 + static_cast<int>(rng() % 40);
    const int h = 20 + static_cast<int>(rng() % 20);
    const bool loop = rng() % 2 == 0;
    std::vector<uint8_t> cells(static_cast<size_t>(w * h), 0);
    // Islands: rectangles of land.
    for (int k = 0; k < 12; k++) {
        int x0 = static_cast<int>(rng() % w), y0 = static_cast<int>(rng() % h);
        // Islands are 2 to 11 cells wide and 2 to 9 high, cut off at the map's edge: one starting
        // at x0 = w - 1 is a single column. Without the cut, x + y * w would run into the next row
        // or past the end.
        int x1 = std::min(w, x0 + 2 + static_cast<int>(rng() % 10)),
            y1 = std::min(h, y0 + 2 + static_cast<int>(rng() % 8));
        for (int y = y0; y < y1; y++)
            for (int x = x0; x < x1; x++)
                cells[static_cast<size_t>(x + y * w)] = 1;
    }
    // With one pixel to a cell, pixel and cell coordinates are the same number, so both sides can
    // be given the same values. It must come before SetGrid, which takes its size in pixels.
    PathFindManager::SetSharedPathPointSize(1);
    PathFindManager mine;
    reference::Facade theirs;
    mine.SetGrid(std::make_shared<std::vector<uint8_t>>(cells), w, h, loop ? 1 : 0);
    theirs.SetGrid(cells, w, h, loop);
    // Between 50 and 449. A low limit can make the grid search give up, so that routes over the
    // waypoints below are compared too.
    int limit = 50 + static_cast<int>(rng() % 400);
    mine.SetSearchLimit(limit);
    theirs.astar.limit = limit;
    const int points = 25;
    for (int id = 0; id < points; id++) {
        // A point may fall on land or on the cell of another point; both sides have to treat that
        // alike.
        int x = static_cast<int>(rng() % w), y = static_cast<int>(rng() % h);
        mine.AddPathPoint(id, x, y);
        theirs.graph.AddPoint(id, x, y);
    }
    for (int k = 0; k < 50; k++) {
        // Nothing keeps a from being b or a pair from coming up twice, so such lines are part of
        // the comparison.
        int a = static_cast<int>(rng() % points), b = static_cast<int>(rng() % points);
        // Only a looping map draws this number, and about one line in four is then reversed.
        bool reverse = loop && rng() % 4 == 0;
        mine.AddPathLine(a, b, reverse);
        theirs.graph.AddLine(a, b, reverse);
    }
    int found = 0;
    for (int q = 0; q < 300; q++) {
        SCOPED_TRACE("seed " + std::to_string(seed) + " query " + std::to_string(q));
        int fx = static_cast<int>(rng() % w), fy = static_cast<int>(rng() % h);
        int tx = static_cast<int>(rng() % w), ty = static_cast<int>(rng() % h);
        // Compared before the routes, so a difference in the straight-line test shows by itself
        // and not as a puzzling route. A failed ASSERT returns from this function only, and the
        // next seed still runs.
        ASSERT_EQ(mine.NoHinder(fx, fy, tx, ty), theirs.NoHinder(fx, fy, tx, ty));
        auto got = mine.FindPath(fx, fy, tx, ty);
        auto want = theirs.FindPath(fx, fy, tx, ty);
        // A null pointer here matches an empty optional there. Once the two agree, testing got
        // alone is enough before want is read.
        ASSERT_EQ(got != nullptr, want.has_value());
        if (got) {
            EXPECT_EQ(*got, *want);
            found++;
        }
    }
    // Two sides that both find nothing agree as well, so more than 30 of the 300 queries must give
    // a route for the comparison to mean something.
    EXPECT_GT(found, 30) << "seed " << seed << ": too few routes to compare";
}

TEST(PathFindManagerQueries, AgreeWithTheReferenceOnRandomMaps)
{
    for (uint32_t seed = 1; seed <= 8; seed++)
        CompareQueries(seed);
    // This test has no fixture to restore the size. The line is reached after a failed ASSERT too,
    // since that only leaves CompareQueries.
    PathFindManager::SetSharedPathPointSize(8);
}

} // namespace
