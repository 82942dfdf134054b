#include "Scr/Mode/ZQPath.h"

#include "Scr/Mode/Astar.h"
#include "Scr/Mode/OpenList.h"
#include "Scr/Mode/PathMath.h"

#include <cmath>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

constexpr const char* kNoWidth = "ZQPath has no width: SetSize comes before any query";
constexpr const char* kNoPointTable = "ZQPath has no waypoint table";
constexpr const char* kShortSlots = "the nearest-point arrays need 5 slots";
constexpr const char* kNegativeIndex = "slot index below 0";
constexpr const char* kNoOpenList = "the open list is nil";
constexpr const char* kNoWaypoint = "the waypoint is nil";
constexpr const char* kWalkLoops = "the route's parent lines do not lead back to its start";
constexpr int64_t kFar = 2147483647;

std::runtime_error WaypointError(const PathPoint& p, const char* what)
{
    return std::runtime_error("waypoint " + std::to_string(p.id) + " " + what);
}

// The slot at which `dis` enters five distances, or 5.
int InsertIndex(const int64_t* distances, int64_t dis)
{
    if (distances[ZQPath::kSlots - 1] < dis) return ZQPath::kSlots;
    for (int i = 0; i < ZQPath::kSlots - 1; i++)
        if (distances[i] > dis) return i;
    return ZQPath::kSlots - 1;
}

template <class P>
void InsertAt(P* points, int64_t* distances, int index, const P& point, int64_t dis)
{
    for (int i = ZQPath::kSlots - 1; i > index; i--) {
        points[i] = points[i - 1];
        distances[i] = distances[i - 1];
    }
    points[index] = point;
    distances[index] = dis;
}

template <class A>
void CheckSlots(const A& array)
{
    if (!array || array->size() < ZQPath::kSlots) throw std::runtime_error(kShortSlots);
}

// The route estimate: Manhattan, measured either way round the map.
int64_t Estimate(const PathPoint& n, const PathPoint& end, int64_t width)
{
    int64_t d = int64_t {n.x} - end.x;
    int64_t wrapped = n.x < end.x ? d + width : d - width;
    int64_t dy = Abs64(int64_t {n.y} - end.y);
    return std::min(Abs64(d) + dy, Abs64(wrapped) + dy);
}

// An open entry with a copy of its waypoint's F beside it, so the bisection reads no waypoint.
// A waypoint's F changes only when a shorter way reaches it; every copy is then brought along.
struct OpenWay {
    int32_t f;
    PathPoint* point;
};
int64_t OpenWayF(const OpenWay& e)
{
    return e.f;
}

} // namespace

void ZQPath::SetSize(int32_t width, int32_t height)
{
    mWidth = width;
    mHeight = height;
}

const ZQPath::PointMap& ZQPath::Points() const
{
    if (!path) throw std::runtime_error(kNoPointTable);
    return *path;
}

int64_t ZQPath::Width() const
{
    if (mWidth < 1) throw std::runtime_error(kNoWidth);
    return mWidth;
}

void ZQPath::ClearPointAndLine()
{
    Points();
    path->Clear();
    arena_.clear();
}

void ZQPath::AddPoint(int32_t id, int32_t x, int32_t y)
{
    Points();
    auto p = std::make_shared<PathPoint>(id, x, y);
    path->Set(id, p);
    arena_.push_back(std::move(p));
}

void ZQPath::AddLine(int32_t start, int32_t end, bool reverse)
{
    const auto* a = Points().Find(start);
    const auto* b = Points().Find(end);
    if (!a || !b || !*a || !*b) return;
    for (const auto* from : {a, b}) {
        const auto& to = from == a ? *b : *a;
        if (!(*from)->PathLineList) throw WaypointError(**from, "has no line list");
        (*from)->PathLineList->push_back(std::make_shared<PathLine>(reverse, *from, to));
    }
}

ZQPath::PointSlots ZQPath::NearPathPoint(int32_t x, int32_t y)
{
    int64_t w = Width();
    auto slots = Engine::NewArray<std::shared_ptr<PathPoint>>(kSlots);
    int64_t distances[kSlots] = {kFar, kFar, kFar, kFar, kFar};
    int64_t ax = Astar::Wrap(x, w);
    for (const auto& [id, p] : Points()) {
        if (!p) throw std::runtime_error("waypoint " + std::to_string(id) + " is nil");
        int64_t d = Abs64(ax - p->x);
        int64_t c = std::min(d, Abs64(d - w));
        int64_t dist = SquaredLength(c, int64_t {y} - p->y);
        int index = InsertIndex(distances, dist);
        if (index < kSlots) InsertAt(slots->data(), distances, index, p, dist);
    }
    return slots;
}

int32_t ZQPath::GetInsertIndex(const Distances& pathDis, int64_t dis)
{
    CheckSlots(pathDis);
    return InsertIndex(pathDis->data(), dis);
}

void ZQPath::Insert(const PointSlots& nearPointList, const Distances& PathDis, int32_t index,
    const std::shared_ptr<PathPoint>& pathPoint, int64_t dis)
{
    CheckSlots(nearPointList);
    CheckSlots(PathDis);
    if (index < 0) throw std::runtime_error(kNegativeIndex);
    if (index < kSlots) InsertAt(nearPointList->data(), PathDis->data(), index, pathPoint, dis);
}

void ZQPath::OpenInsert(const std::shared_ptr<PointList>& openWay, const std::shared_ptr<PathPoint>& value)
{
    if (!openWay) throw std::runtime_error(kNoOpenList);
    if (!value) throw std::runtime_error(kNoWaypoint);
    for (const auto& p : *openWay)
        if (!p) throw std::runtime_error("the open list holds a nil waypoint");
    size_t place = OpenListPlace(openWay->size(), value->F, [&](size_t i) { return (*openWay)[i]->F; });
    openWay->insert(openWay->begin() + static_cast<std::ptrdiff_t>(place), value);
}

Engine::Array<int32_t> ZQPath::FindPathPointWay(
    const std::shared_ptr<PathPoint>& start, const std::shared_ptr<PathPoint>& end)
{
    if (!start || !end) throw std::runtime_error(kNoWaypoint);
    int64_t w = Width();
    if (start == end) return nullptr;

    // The search runs without entering a script, so every waypoint reached stays owned by
    // whoever owned it when it was reached, and plain pointers serve.
    OpenList<OpenWay> open;
    tsl::robin_set<int32_t>& visited = visited_;
    visited.clear();
    start->parent = nullptr;
    start->F = start->G = start->H = 0;
    visited.insert(start->id);
    open.Insert({start->F, start.get()}, OpenWayF);
    bool reached = false;
    size_t linesSeen = 0;
    while (!open.Empty() && !reached) {
        PathPoint* cur = open.Pop().point;
        if (!cur->PathLineList) throw WaypointError(*cur, "has no line list");
        for (const auto& line : *cur->PathLineList) {
            if (!line) throw WaypointError(*cur, "holds a nil line");
            PathPoint* n = line->EndIfAlive();
            if (!n) throw WaypointError(*cur, "has a line without an end point");
            linesSeen++;
            if (n == end.get()) {
                end->parent = line;
                reached = true;
                continue;
            }
            int64_t dx = int64_t {cur->x} - n->x;
            if (line->reverse) dx = w - Abs64(dx);
            int64_t ady = Abs64(int64_t {cur->y} - n->y);
            bool seen = visited.count(n->id) != 0;
            // The step costs at least its longer side: enough to skip most known waypoints.
            if (seen && cur->G + std::max(Abs64(dx), ady) >= n->G) continue;
            double dy = double(ady);
            auto g = static_cast<int64_t>(std::sqrt(dy * dy + double(dx) * double(dx)));
            int64_t newG = cur->G + g;
            if (seen && newG >= n->G) continue;
            n->parent = line;
            n->G = Saturate32(newG);
            n->H = Saturate32(Estimate(*n, *end, w));
            n->F = Saturate32(int64_t {n->G} + n->H);
            // Only a waypoint reached before can be in the list already.
            if (seen)
                open.ForEach([n](OpenWay& e) {
                    if (e.point == n) e.f = n->F;
                });
            visited.insert(n->id);
            open.Insert({n->F, n}, OpenWayF);
        }
    }
    if (!reached) return nullptr;

    auto route = std::make_shared<std::vector<int32_t>>();
    int64_t offset = 0;
    const PathPoint* p = end.get();
    // Each waypoint of a sound walk got its parent from a line this search went through.
    for (size_t steps = 0;; steps++) {
        if (steps > linesSeen) throw std::runtime_error(kWalkLoops);
        const PathLine* line = p->parent.get();
        if (!line) throw WaypointError(*p, "has no parent line");
        const PathPoint* s = line->StartIfAlive();
        if (!s) throw WaypointError(*p, "has a parent line without a start point");
        route->push_back(Saturate32(p->x + offset));
        route->push_back(p->y);
        if (line->reverse) offset += s->x < p->x ? w : -w;
        p = s;
        if (!p->parent && p == start.get()) break;
    }
    route->push_back(Saturate32(start->x + offset));
    route->push_back(start->y);
    return route;
}
