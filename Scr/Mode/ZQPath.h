#pragma once
// The waypoint graph over the wrapping sea map: waypoints with ids and cells, joined by the
// lines the scripts declare; the five waypoints nearest a cell, and a best-first route between
// two waypoints that stays continuous across the seam.

#include "Engine/Array.h"
#include "Engine/System/Collections/Dictionary.h"
#include "Engine/System/Collections/List.h"
#include "Scr/Mode/PathLine.h"
#include "Scr/Mode/PathPoint.h"

#include <tsl/robin_set.h>

#include <cstdint>
#include <memory>
#include <vector>

class ZQPath {
public:
    using PointMap = System::Collections::Dictionary<int32_t, std::shared_ptr<PathPoint>>;
    using PointList = System::Collections::List<std::shared_ptr<PathPoint>>;
    using PointSlots = Engine::Array<std::shared_ptr<PathPoint>>;
    using Distances = Engine::Array<int64_t>;

    static constexpr int kSlots = 5;

    void SetSize(int32_t width, int32_t height);
    void ClearPointAndLine();
    void AddPoint(int32_t id, int32_t x, int32_t y);
    void AddLine(int32_t start, int32_t end, bool reverse);
    PointSlots NearPathPoint(int32_t x, int32_t y);
    int32_t GetInsertIndex(const Distances& pathDis, int64_t dis);
    void Insert(const PointSlots& nearPointList, const Distances& PathDis, int32_t index,
        const std::shared_ptr<PathPoint>& pathPoint, int64_t dis);
    void OpenInsert(const std::shared_ptr<PointList>& openWay, const std::shared_ptr<PathPoint>& value);
    // The route as x0, y0, x1, y1, … from `end` back to `start`, or none.
    Engine::Array<int32_t> FindPathPointWay(
        const std::shared_ptr<PathPoint>& start, const std::shared_ptr<PathPoint>& end);

    std::shared_ptr<PointMap> path = std::make_shared<PointMap>();
    int32_t mWidth = 0;
    int32_t mHeight = 0;

private:
    const PointMap& Points() const;
    int64_t Width() const;

    // Every waypoint given since the last clear, replaced ones included: lines of other
    // waypoints may still lead to them.
    std::vector<std::shared_ptr<PathPoint>> arena_;
    // The ids the route search reached; its table is kept from one search to the next.
    tsl::robin_set<int32_t> visited_;
};
