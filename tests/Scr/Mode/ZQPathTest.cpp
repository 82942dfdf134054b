#include "Scr/Mode/ZQPath.h"
#include "Support/PathReference.h"
#include "Support/PathScript.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <random>
#include <string>

using ::testing::HasSubstr;

namespace {

// Lua: the ids in the five slots ("-" for an empty one).
constexpr const char* kSlotIds = R"(
    function ids(slots)
        local t = {}
        for i = 0, 4 do t[#t + 1] = slots[i] and slots[i].id or '-' end
        return table.concat(t, ' ')
    end
)";

constexpr const char* kGraphSetup = "zq = ZQPath.New(); zq:SetSize(100, 50)";
// Four waypoints in a row, the first two joined: the ground for the scripts that break things.
constexpr const char* kBrokenSetup = R"(
        zq = ZQPath.New(); zq:SetSize(100, 50)
        for i = 1, 4 do zq:AddPoint(i, i, 0) end
        zq:AddLine(1, 2, false)
    )";

const PathScriptCase kGraph[] = {
    {"three waypoints fill three slots, nearest first",
        "zq:AddPoint(1, 10, 0); zq:AddPoint(2, 3, 0); zq:AddPoint(3, 6, 0); r = ids(zq:NearPathPoint(0, 0))",
        "2 3 1 - -"},
    {"distance is measured either way round the map",
        "zq:AddPoint(1, 90, 5); zq:AddPoint(2, 1, 5); r = ids(zq:NearPathPoint(98, 5))", "2 1 - - -"},
    {"a query left of the map wraps in",
        "zq:AddPoint(1, 50, 0); zq:AddPoint(2, 97, 0); r = ids(zq:NearPathPoint(-2, 0))", "2 1 - - -"},
    {"equal distances keep the order of adding; the fifth's equal replaces it",
        "for i = 1, 6 do zq:AddPoint(i, 10, 4) end; r = ids(zq:NearPathPoint(10, 0))", "1 2 3 4 6"},
    {"a replaced waypoint keeps its place in the order and loses its lines",
        "zq:AddPoint(5, 1, 0); zq:AddPoint(3, 1, 0); zq:AddLine(5, 3, false); zq:AddPoint(5, 1, 0);"
        "r = ids(zq:NearPathPoint(0, 0)) .. ' ' .. zq.path[5].PathLineList.Count .. ' ' .. zq.path.Count",
        "5 3 - - - 0 2"},
    {"lines of others still lead to the replaced waypoint",
        "zq:AddPoint(1, 0, 0); zq:AddPoint(2, 5, 0); zq:AddLine(1, 2, false); local old = zq.path[2];"
        "zq:AddPoint(2, 7, 0); local e = zq.path[1].PathLineList[0].endPoint;"
        "r = tostring(e == old) .. ' ' .. tostring(e == zq.path[2]) .. ' ' .. e.x",
        "true false 5"},
    {"a line joins both ways, twice when added twice",
        "zq:AddPoint(1, 0, 0); zq:AddPoint(2, 5, 0); zq:AddLine(1, 2, true); zq:AddLine(1, 2, true);"
        "local l = zq.path[2].PathLineList[1]; r = zq.path[1].PathLineList.Count .. ' ' .. "
        "zq.path[2].PathLineList.Count"
        ".. ' ' .. l.startPoint.id .. ' ' .. l.endPoint.id .. ' ' .. tostring(l.reverse)",
        "2 2 2 1 true"},
    {"a line to a missing id is ignored",
        "zq:AddPoint(1, 0, 0); zq:AddLine(1, 9, false); zq:AddLine(9, 1, false); r = zq.path[1].PathLineList.Count",
        "0"},
    {"the same waypoint at both ends has no route",
        "zq:AddPoint(1, 0, 0); r = cells(zq:FindPathPointWay(zq.path[1], zq.path[1]))", "none"},
    {"no line to the end: none",
        "zq:AddPoint(1, 0, 0); zq:AddPoint(2, 5, 0); zq:AddPoint(3, 9, 9); zq:AddLine(1, 2, false);"
        "r = cells(zq:FindPathPointWay(zq.path[1], zq.path[3]))",
        "none"},
    {"a route is listed from the end back to the start",
        "zq:AddPoint(1, 0, 0); zq:AddPoint(2, 5, 0); zq:AddPoint(3, 9, 4); zq:AddLine(1, 2, false); zq:AddLine(2, 3, "
        "false);"
        "r = cells(zq:FindPathPointWay(zq.path[1], zq.path[3]))",
        "9,4 5,0 0,0"},
    {"a line across the seam costs the run across it",
        "zq:AddPoint(1, 2, 0); zq:AddPoint(2, 98, 0); zq:AddPoint(3, 98, 10); zq:AddLine(1, 2, true); zq:AddLine(2, 3, "
        "false);"
        "r = cells(zq:FindPathPointWay(zq.path[1], zq.path[3])) .. ' G=' .. zq.path[2].G .. ' H=' .. zq.path[2].H",
        "98,10 98,0 102,0 G=4 H=10"},
    {"the last line into the end crosses the seam",
        "zq:AddPoint(1, 2, 5); zq:AddPoint(2, 98, 5); zq:AddLine(1, 2, true); r = "
        "cells(zq:FindPathPointWay(zq.path[1], zq.path[2]))",
        "98,5 102,5"},
    {"the first route found wins, not the shortest",
        "zq:AddPoint(1, 0, 0); zq:AddPoint(2, 50, 40); zq:AddPoint(3, 10, 0); zq:AddPoint(4, 20, 0);"
        "zq:AddLine(1, 2, false); zq:AddLine(1, 3, false); zq:AddLine(3, 4, false); zq:AddLine(2, 4, false);"
        "r = cells(zq:FindPathPointWay(zq.path[1], zq.path[4]))",
        "20,0 10,0 0,0"},
    {"cleared, the graph is empty",
        "zq:AddPoint(1, 0, 0); zq:ClearPointAndLine(); r = zq.path.Count .. ids(zq:NearPathPoint(0, 0))", "0- - - - -"},
};

TEST(ZQPathFromScripts, WaypointsLinesNearnessAndRoutes)
{
    PathScript s;
    ASSERT_EQ(s.Run(kSlotIds), "");
    ExpectResults(s, kGraphSetup, kGraph);
}

TEST(ZQPathFromScripts, FiveSlotInsertion)
{
    const PathScriptCase kCases[] = {
        {"below all", "r = zq:GetInsertIndex({1, 2, 3, 4, 5}, 0)", "0"},
        {"equal goes behind", "r = zq:GetInsertIndex({1, 2, 3, 4, 5}, 3)", "3"},
        {"equal to the fifth replaces it", "r = zq:GetInsertIndex({1, 2, 3, 4, 5}, 5)", "4"},
        {"above the fifth does not enter", "r = zq:GetInsertIndex({1, 2, 3, 4, 5}, 6)", "5"},
        {"insert moves the rest down",
            "local p = zq:NearPathPoint(0, 0); zq:AddPoint(7, 0, 0); zq:Insert(p, {1, 2, 3, 4, 5}, 1, zq.path[7], 9);"
            "r = ids(p)",
            "- 7 - - -"},
        {"an index above 4 does nothing",
            "local p = zq:NearPathPoint(0, 0); zq:AddPoint(7, 0, 0); zq:Insert(p, {1, 2, 3, 4, 5}, 5, zq.path[7], 9);"
            "r = ids(p)",
            "- - - - -"},
    };
    PathScript s;
    ASSERT_EQ(s.Run(kSlotIds), "");
    ExpectResults(s, kGraphSetup, kCases);
}

TEST(ZQPathOpenList, SortsByCostBehindEqualOnes)
{
    ZQPath zq;
    auto list = std::make_shared<ZQPath::PointList>();
    int id = 0;
    for (int f : {5, 3, 5, 1, 3, 9}) {
        auto p = std::make_shared<PathPoint>(id++, 0, 0);
        p->F = f;
        zq.OpenInsert(list, p);
    }
    std::vector<int> order;
    for (const auto& p : *list)
        order.push_back(p->id);
    EXPECT_EQ(order, (std::vector<int> {3, 1, 4, 0, 2, 5}));
}

TEST(ZQPathFromScripts, RefusesBrokenGraphsAndArguments)
{
    const PathScriptCase kCases[] = {
        {"nearness before SetSize", "ZQPath.New():NearPathPoint(0, 0)", "SetSize comes before"},
        {"a route before SetSize",
            "local z = ZQPath.New(); z:AddPoint(1, 0, 0); z:AddPoint(2, 1, 0);"
            "z:FindPathPointWay(z.path[1], z.path[2])",
            "SetSize comes before"},
        {"a short distance array", "zq:GetInsertIndex({1, 2, 3, 4}, 0)", "need 5 slots"},
        {"a short slot array", "zq:Insert(zq:NearPathPoint(0, 0), {1, 2}, 0, nil, 0)", "need 5 slots"},
        {"a negative slot", "zq:Insert(zq:NearPathPoint(0, 0), {1, 2, 3, 4, 5}, -1, nil, 0)", "below 0"},
        {"a nil waypoint", "zq:FindPathPointWay(nil, zq.path[2])", "the waypoint is nil"},
        {"a nil line list", "zq.path[1].PathLineList = nil; zq:FindPathPointWay(zq.path[1], zq.path[2])",
            "waypoint 1 has no line list"},
        {"a foreign line list", "zq.path[1].PathLineList = Point.New(1, 2)", "List expected, got Point"},
        {"a foreign parent", "zq.path[1].parent = zq.path[2]", "PathLine expected, got PathPoint"},
        {"a foreign start point", "zq.path[1].PathLineList[0].startPoint = Point.New(0, 0)",
            "PathPoint expected, got Point"},
        {"a line without an end point",
            "zq.path[1].PathLineList[0] = PathLine.New(false, zq.path[1], nil); zq:FindPathPointWay(zq.path[1], "
            "zq.path[2])",
            "waypoint 1 has a line without an end point"},
        {"a parent line without a start point",
            "zq.path[1].PathLineList[0] = PathLine.New(false, nil, zq.path[2]); zq:FindPathPointWay(zq.path[1], "
            "zq.path[2])",
            "waypoint 2 has a parent line without a start point"},
        {"a walk that meets no parent",
            "zq.path[1].PathLineList[0] = PathLine.New(false, zq.path[3], zq.path[2]); zq.path[3].parent = nil;"
            "zq:FindPathPointWay(zq.path[1], zq.path[2])",
            "waypoint 3 has no parent line"},
        {"parents in a circle",
            "local a, b = zq.path[3], zq.path[4]; a.parent = PathLine.New(false, b, a); b.parent = PathLine.New(false, "
            "a, b);"
            "zq.path[1].PathLineList[0] = PathLine.New(false, a, zq.path[2]); zq:FindPathPointWay(zq.path[1], "
            "zq.path[2])",
            "do not lead back to its start"},
        {"a nil waypoint table", "zq.path = nil; zq:NearPathPoint(0, 0)", "no waypoint table"},
        {"a missing id in the table", "local x = zq.path[42]", "The given key was not present"},
        {"a list read past its end", "local x = zq.path[1].PathLineList[1]", "index out of range"},
    };
    PathScript s;
    ExpectErrors(s, kBrokenSetup, kCases);
}

// What a search reads of the lines is kept between searches; a script's change must still count.
TEST(ZQPathFromScripts, RoutesFollowChangesMadeBetweenSearches)
{
    const PathScriptCase kCases[] = {
        {"a line's seam flag set after a search",
            "zq:AddPoint(1, 2, 0); zq:AddPoint(2, 98, 0); zq:AddPoint(3, 98, 10); zq:AddLine(1, 2, false);"
            "zq:AddLine(2, 3, false); local a = cells(zq:FindPathPointWay(zq.path[1], zq.path[3])) .. ' G=' .. "
            "zq.path[2].G; zq.path[1].PathLineList[0].reverse = true;"
            "r = a .. ' ' .. cells(zq:FindPathPointWay(zq.path[1], zq.path[3])) .. ' G=' .. zq.path[2].G",
            "98,10 98,0 2,0 G=96 98,10 98,0 102,0 G=4"},
        {"a line led elsewhere after a search",
            "zq:AddPoint(1, 0, 0); zq:AddPoint(2, 5, 0); zq:AddPoint(3, 9, 0); zq:AddLine(1, 2, false);"
            "local a = cells(zq:FindPathPointWay(zq.path[1], zq.path[3]));"
            "zq.path[1].PathLineList[0].endPoint = zq.path[3];"
            "r = a .. ' ' .. cells(zq:FindPathPointWay(zq.path[1], zq.path[3]))",
            "none 9,0 0,0"},
        {"a line put in a list after a search",
            "zq:AddPoint(1, 0, 0); zq:AddPoint(2, 5, 0); zq:AddPoint(3, 9, 0); zq:AddLine(1, 2, false);"
            "local a = cells(zq:FindPathPointWay(zq.path[1], zq.path[3]));"
            "zq.path[1].PathLineList[0] = PathLine.New(false, zq.path[1], zq.path[3]);"
            "r = a .. ' ' .. cells(zq:FindPathPointWay(zq.path[1], zq.path[3]))",
            "none 9,0 0,0"},
        {"a line list swapped after a search",
            "zq:AddPoint(1, 0, 0); zq:AddPoint(2, 5, 0); zq:AddPoint(3, 9, 0); zq:AddLine(1, 3, false);"
            "local a = cells(zq:FindPathPointWay(zq.path[1], zq.path[3]));"
            "zq.path[1].PathLineList = zq.path[2].PathLineList;"
            "r = a .. ' ' .. cells(zq:FindPathPointWay(zq.path[1], zq.path[3]))",
            "9,0 0,0 none"},
        {"a graph cleared and filled again",
            "zq:AddPoint(1, 0, 0); zq:AddPoint(2, 5, 0); zq:AddLine(1, 2, false);"
            "local a = cells(zq:FindPathPointWay(zq.path[1], zq.path[2])); zq:ClearPointAndLine();"
            "zq:AddPoint(1, 0, 0); zq:AddPoint(2, 7, 3); zq:AddLine(1, 2, false);"
            "r = a .. ' ' .. cells(zq:FindPathPointWay(zq.path[1], zq.path[2]))",
            "5,0 0,0 7,3 0,0"},
    };
    PathScript s;
    ExpectResults(s, kGraphSetup, kCases);

    const PathScriptCase kDead[] = {
        {"a line whose end died after a search",
            "local p = PathPoint.New(9, 50, 0); zq.path[1].PathLineList[0] = PathLine.New(false, zq.path[1], p);"
            "zq:FindPathPointWay(zq.path[1], zq.path[2]); p = nil; collectgarbage(); collectgarbage();"
            "zq:FindPathPointWay(zq.path[1], zq.path[2])",
            "waypoint 1 has a line without an end point"},
    };
    ExpectErrors(s, kBrokenSetup, kDead);
}

// The route between waypoints a and b by id, from both graphs.
::testing::AssertionResult SameRoute(ZQPath& mine, reference::Graph& theirs, int a, int b)
{
    auto got = mine.FindPathPointWay(*mine.path->Find(a), *mine.path->Find(b));
    auto expected = theirs.Route(theirs.Find(a), theirs.Find(b));
    if ((got != nullptr) != expected.has_value())
        return ::testing::AssertionFailure() << "a route on one side only, from " << a << " to " << b;
    if (got && *got != *expected) return ::testing::AssertionFailure() << "routes differ from " << a << " to " << b;
    return ::testing::AssertionSuccess();
}

TEST(ZQPathRoute, AgreesWithTheReferenceOnRandomGraphs)
{
    for (uint32_t seed = 1; seed <= 6; seed++) {
        std::mt19937 rng(seed);
        const int w = 200;
        ZQPath mine;
        reference::Graph theirs;
        mine.SetSize(w, 100);
        theirs.SetSize(w);
        const int n = 60;
        for (int id = 0; id < n; id++) {
            int x = static_cast<int>(rng() % w), y = static_cast<int>(rng() % 100);
            mine.AddPoint(id, x, y);
            theirs.AddPoint(id, x, y);
        }
        for (int k = 0; k < 140; k++) {
            int a = static_cast<int>(rng() % n), b = static_cast<int>(rng() % n);
            bool reverse = rng() % 5 == 0;
            mine.AddLine(a, b, reverse);
            theirs.AddLine(a, b, reverse);
        }
        for (int q = 0; q < 300; q++) {
            SCOPED_TRACE("seed " + std::to_string(seed) + " query " + std::to_string(q));
            int x = static_cast<int>(rng() % (w + 40)) - 20, y = static_cast<int>(rng() % 100);
            auto slots = mine.NearPathPoint(x, y);
            auto want = theirs.Near(x, y);
            for (int i = 0; i < 5; i++)
                ASSERT_EQ((*slots)[i] ? (*slots)[i]->id : -1, want[i] ? want[i]->id : -1);
            int a = static_cast<int>(rng() % n), b = static_cast<int>(rng() % n);
            ASSERT_TRUE(SameRoute(mine, theirs, a, b));
        }
    }
}

// Large charts drawn as the game draws them, some waypoints given again under their ids after
// their lines were added: long open lists, waypoints lowered while in them, shared ids.
TEST(ZQPathRoute, AgreesWithTheReferenceOnLargeChartsWithReplacedWaypoints)
{
    for (uint32_t seed = 1; seed <= 3; seed++) {
        std::mt19937 rng(seed);
        const int w = 2000, h = 1000, n = 1000;
        ZQPath mine;
        reference::Graph theirs;
        mine.SetSize(w, h);
        theirs.SetSize(w);
        auto add = [&](int id) {
            int x = static_cast<int>(rng() % w), y = static_cast<int>(rng() % h);
            mine.AddPoint(id, x, y);
            theirs.AddPoint(id, x, y);
        };
        for (int id = 0; id < n; id++)
            add(id);
        for (int round = 0; round < 2; round++) {
            for (int k = 0; k < 3 * n; k++) {
                int a = static_cast<int>(rng() % n), b = static_cast<int>(rng() % n);
                bool reverse = rng() % 8 == 0;
                mine.AddLine(a, b, reverse);
                theirs.AddLine(a, b, reverse);
            }
            if (round == 0)
                for (int k = 0; k < n / 20; k++)
                    add(static_cast<int>(rng() % n));
        }
        for (int q = 0; q < 300; q++) {
            SCOPED_TRACE("seed " + std::to_string(seed) + " query " + std::to_string(q));
            int a = static_cast<int>(rng() % n), b = static_cast<int>(rng() % n);
            ASSERT_TRUE(SameRoute(mine, theirs, a, b));
        }
    }
}

} // namespace
