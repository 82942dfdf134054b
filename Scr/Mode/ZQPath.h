#pragma once
// The waypoint graph over the wrapping sea map: waypoints with ids and cells, joined by the
// lines the scripts declare; the five waypoints nearest a cell, and a best-first route between
// two waypoints that stays continuous across the seam.

#include "Engine/Array.h"
#include "Engine/System/Collections/Dictionary.h"
#include "Engine/System/Collections/List.h"
#include "Scr/Mode/PathLine.h"
#include "Scr/Mode/PathPoint.h"

#include <tsl/robin_map.h>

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

    ZQPath() = default;
    ZQPath(const ZQPath&) = delete;
    ZQPath& operator=(const ZQPath&) = delete;
    ~ZQPath();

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
    void ReleaseArena();
    // Counts the times any graph let go of its waypoints.
    static inline uint64_t releases_ = 0;
    // The lines of `p` as they are now, read again only when something may have changed;
    // stops before the first nil line or line without an end, and names the fault.
    const std::vector<PathPoint::Search::LineEnd>& LineEnds(PathPoint& p, const char*& fault);
    // The route search's arrays, kept from one search to the next. Each waypoint it reaches
    // gets a slot; waypoints sharing an id share one visited mark, as the visited set is by id.
    struct Reached {
        PathPoint* point;
        uint32_t idSlot;
    };
    std::vector<Reached> reached_;
    std::vector<uint8_t> idSeen_;
    struct IdSlot {
        uint64_t search; // the search the slot belongs to; older ones are free
        uint32_t slot;
    };
    tsl::robin_map<int32_t, IdSlot> idSlots_;
    uint32_t SlotOf(PathPoint& p, uint64_t search);

public:
    struct OpenWay {
        int32_t f;
        uint32_t slot;
    };

private:
    // The open list of slots, front (the next to take) first, in a buffer with room on both
    // sides: an insertion moves the shorter side. Each entry has its waypoint's F beside it, so
    // the bisection reads no waypoint; a waypoint's F changes only when a shorter way reaches
    // it, and every copy is then brought along.
    class OpenWays {
    public:
        void Clear();
        bool Empty() const { return head_ == tail_; }
        uint32_t Pop();
        void Insert(uint32_t slot, int32_t f);
        // Brings every entry of `slot` to its waypoint's new F.
        void Lower(uint32_t slot, int32_t f);

    private:
        size_t Size() const { return tail_ - head_; }
        std::vector<OpenWay> buffer_;
        size_t head_ = 0;
        size_t tail_ = 0;
    };
    OpenWays open_;
};
