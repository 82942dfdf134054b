/*
 * Keeps waypoints by id on a map whose x axis wraps at the width, ranks them by distance to a cell
 * and searches routes between them. SetSize comes before such queries, and AddPoint before an
 * AddLine that names its ids. A route search takes waypoints from the open list, writes costs and
 * parent lines into the waypoints themselves, then follows the parent lines back from the end. Its
 * arrays outlive the search, so a search number separates current marks from old ones.
 */
#include "Scr/Mode/ZQPath.h"

#include "Scr/Mode/Astar.h"
#include "Scr/Mode/OpenList.h"
#include "Scr/Mode/PathMath.h"

#include <cmath>
#include <cstring>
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
constexpr size_t kIdSlotsKept = 1 << 16;
constexpr size_t kOpenRoom = 256; // room before the open list's first entry

std::runtime_error WaypointError(const PathPoint& p, const char* what)
{
    return std::runtime_error("waypoint " + std::to_string(p.id) + " " + what);
}

// The slot at which `dis` enters five distances, or 5.
int InsertIndex(const int64_t* distances, int64_t dis)
{
    // An equal distance goes in behind those present, except at the last slot, which is replaced:
    // in {1, 4, 9, 9, 16}, 9 gives 4, 16 also gives 4, and 17 gives 5.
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
    // With width 100, x 95 to x 5 gives d 90 and wrapped -10, so the x part is 10.
    int64_t wrapped = n.x < end.x ? d + width : d - width;
    int64_t dy = Abs64(int64_t {n.y} - end.y);
    return std::min(Abs64(d) + dy, Abs64(wrapped) + dy);
}

// The place OpenListPlace gives, two halvings a round: the entries both next halvings may need
// are read with the current one, so that each round waits on one load, not two.
size_t Bisect(const ZQPath::OpenWay* w, size_t n, int32_t f)
{
    auto at = [w](size_t i) { return w[i].f; };
    if (n == 0) return 0;
    size_t lo = 0;
    size_t hi = n;
    // The place stays between lo and hi, behind equal entries: for 3 in {1, 3, 3, 7} the loop ends
    // with lo 2, and the place is 3.
    while (hi - lo >= 2) {
        size_t mid = lo + (hi - lo) / 2;
        size_t left = lo + (mid - lo) / 2;
        size_t right = mid + (hi - mid) / 2;
        int32_t fMid = at(mid), fLeft = at(left), fRight = at(right);
        bool before = f < fMid;
        hi = before ? mid : hi;
        lo = before ? lo : mid;
        if (hi - lo < 2) break;
        size_t next = before ? left : right;
        bool nextBefore = f < (before ? fLeft : fRight);
        hi = nextBefore ? next : hi;
        lo = nextBefore ? lo : next;
    }
    return f < at(lo) ? lo : lo + 1;
}

// Tells route searches apart on the waypoints they reach; searches run on the main thread only.
uint64_t gSearches = 0;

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

ZQPath::~ZQPath()
{
    ReleaseArena();
}

// Holds go down before the arena lets go, as it may be the last owner. The count is shared by all
// graphs, so line ends cached by any of them are read again.
void ZQPath::ReleaseArena()
{
    for (const auto& p : arena_)
        p->search_.holds--;
    arena_.clear();
    releases_++;
}

void ZQPath::ClearPointAndLine()
{
    Points();
    path->Clear();
    ReleaseArena();
}

// A waypoint replaced under the same id stays in arena_ with its hold until ReleaseArena, so plain
// pointers to it remain good.
void ZQPath::AddPoint(int32_t id, int32_t x, int32_t y)
{
    Points();
    auto p = std::make_shared<PathPoint>(id, x, y);
    path->Set(id, p);
    p->search_.holds++;
    arena_.push_back(std::move(p));
}

// Ids without a waypoint are passed over in silence. AddLine(1, 2, true) gives 1 a line to 2 and 2
// a line to 1, both reversed.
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
    // The slots refer to the table's entries while it is read; they are shared at the end.
    const std::shared_ptr<PathPoint>* nearest[kSlots] = {};
    int64_t distances[kSlots] = {kFar, kFar, kFar, kFar, kFar};
    int64_t ax = Astar::Wrap(x, w);
    const auto& points = Points();
    for (const auto& [id, p] : points) {
        if (!p) throw std::runtime_error("waypoint " + std::to_string(id) + " is nil");
        int64_t d = Abs64(ax - p->x);
        // Width 100, ax 98 and waypoint x 3 give d 95 and c 5, the way across the seam.
        int64_t c = std::min(d, Abs64(d - w));
        int64_t dist = SquaredLength(c, int64_t {y} - p->y);
        int index = InsertIndex(distances, dist);
        if (index < kSlots) InsertAt(nearest, distances, index, &p, dist);
    }
    auto slots = Engine::NewArray<std::shared_ptr<PathPoint>>(kSlots);
    for (int i = 0; i < kSlots; i++)
        if (nearest[i]) (*slots)[static_cast<size_t>(i)] = *nearest[i];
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

// The list must already ascend by F, or the place found is not the right one; it is separate from
// the search's own open_.
void ZQPath::OpenInsert(const std::shared_ptr<PointList>& openWay, const std::shared_ptr<PathPoint>& value)
{
    if (!openWay) throw std::runtime_error(kNoOpenList);
    if (!value) throw std::runtime_error(kNoWaypoint);
    for (const auto& p : *openWay)
        if (!p) throw std::runtime_error("the open list holds a nil waypoint");
    size_t place = OpenListPlace(openWay->size(), value->F, [&](size_t i) { return (*openWay)[i]->F; });
    openWay->insert(openWay->begin() + static_cast<std::ptrdiff_t>(place), value);
}

// Has to run before the first Insert, since doubling an empty buffer would give no room. On a new
// buffer both cursors start at 256 of 512, with room on either side.
void ZQPath::OpenWays::Clear()
{
    if (buffer_.size() < 2 * kOpenRoom) buffer_.resize(2 * kOpenRoom);
    head_ = tail_ = kOpenRoom;
}

// The list must not be empty. The place given up in front is room for a later insertion.
uint32_t ZQPath::OpenWays::Pop()
{
    return buffer_[head_++].slot;
}

void ZQPath::OpenWays::Insert(uint32_t slot, int32_t f)
{
    size_t n = Size();
    OpenWay* w = buffer_.data();
    size_t place = Bisect(w + head_, n, f);
    // Place 2 of 10 moves two entries forward instead of eight back; with no room in front, the
    // back part moves anyway.
    if (place < n - place && head_ > 0) {
        std::memmove(w + head_ - 1, w + head_, place * sizeof(OpenWay));
        head_--;
    } else {
        if (tail_ == buffer_.size()) {
            buffer_.resize(buffer_.size() * 2);
            w = buffer_.data();
        }
        std::memmove(w + head_ + place + 1, w + head_ + place, (n - place) * sizeof(OpenWay));
        tail_++;
    }
    w[head_ + place] = {f, slot};
}

// Entries keep their places; the caller inserts the slot once more, so one slot can be listed and
// expanded several times.
void ZQPath::OpenWays::Lower(uint32_t slot, int32_t f)
{
    for (size_t i = 0; i < Size(); i++) {
        if (buffer_[head_ + i].slot == slot) buffer_[head_ + i].f = f;
    }
}

const std::vector<PathPoint::Search::LineEnd>& ZQPath::LineEnds(PathPoint& p, const char*& fault)
{
    auto& cache = p.search_;
    const auto& lines = *p.PathLineList;
    // A cached end is reused only if both counters match and the list still holds the same lines
    // in the same order.
    bool same =
        cache.changes == PathLine::Changes() && cache.releases == releases_ && cache.ends.size() == lines.size();
    for (size_t i = 0; same && i < lines.size(); i++)
        same = lines[i].get() == cache.ends[i].line;
    if (same) return cache.ends;
    cache.ends.clear();
    // Invalid until the whole list is read, so a list with a fault is read afresh next time.
    cache.changes = ~uint64_t {0};
    for (const auto& line : lines) {
        if (!line) {
            fault = "holds a nil line";
            return cache.ends;
        }
        PathPoint* n = line->EndIfAlive();
        if (!n) {
            fault = "has a line without an end point";
            return cache.ends;
        }
        // A held end is owned by an arena until some release, which makes this cache stale; other
        // ends are checked for life at each use.
        cache.ends.push_back({line.get(), n, line->Reverse(), n->search_.holds > 0});
    }
    cache.changes = PathLine::Changes();
    cache.releases = releases_;
    return cache.ends;
}

uint32_t ZQPath::SlotOf(PathPoint& p, uint64_t search)
{
    if (p.search_.mark == search) return p.search_.slot;
    auto slot = static_cast<uint32_t>(reached_.size());
    IdSlot mine {search, static_cast<uint32_t>(idSeen_.size())};
    auto [it, fresh] = idSlots_.try_emplace(p.id, mine);
    // An entry left by an earlier search is taken over, while one from this search means another
    // waypoint with the same id: two with id 7 get two slots but one idSlot.
    if (!fresh && it->second.search != search) {
        it.value() = mine;
        fresh = true;
    }
    if (fresh) idSeen_.push_back(0);
    reached_.push_back({&p, it->second.slot});
    p.search_.mark = search;
    p.search_.slot = slot;
    return slot;
}

// Null comes back when start and end are the same or no route exists. Null waypoints, a width
// below 1 and broken lines throw. The search leaves its costs and parent lines in the waypoints.
Engine::Array<int32_t> ZQPath::FindPathPointWay(
    const std::shared_ptr<PathPoint>& start, const std::shared_ptr<PathPoint>& end)
{
    if (!start || !end) throw std::runtime_error(kNoWaypoint);
    int64_t w = Width();
    if (start == end) return nullptr;

    // The search runs without entering a script, so every waypoint reached stays owned by
    // whoever owned it when it was reached, and plain pointers serve.
    const uint64_t search = ++gSearches;
    reached_.clear();
    idSeen_.clear();
    // The id table is not emptied between searches, only once it has grown large.
    if (idSlots_.size() > kIdSlotsKept) idSlots_.clear();
    open_.Clear();
    // The walk back stops at a start without a parent, so one from an earlier search must go.
    start->parent = nullptr;
    start->F = start->G = start->H = 0;
    uint32_t startSlot = SlotOf(*start, search);
    // Marked as seen with G 0, start is not entered again by a line leading back to it.
    idSeen_[reached_[startSlot].idSlot] = 1;
    open_.Insert(startSlot, 0);
    bool reached = false;
    size_t linesSeen = 0;
    while (!open_.Empty() && !reached) {
        PathPoint* cur = reached_[open_.Pop()].point;
        if (!cur->PathLineList) throw WaypointError(*cur, "has no line list");
        const int64_t curG = cur->G;
        const int64_t curX = cur->x;
        const int64_t curY = cur->y;
        const char* fault = nullptr;
        const auto& ends = LineEnds(*cur, fault);
        const auto& lines = *cur->PathLineList;
        for (size_t i = 0; i < ends.size(); i++) {
            const auto& e = ends[i];
            const std::shared_ptr<PathLine>& line = lines[i];
            PathPoint* n = e.held ? e.end : line->EndIfAlive();
            if (!n) {
                fault = "has a line without an end point";
                break;
            }
            linesSeen++;
            // The first expanded waypoint with a line to the end settles the route; its remaining
            // lines are still read, and a later one to the end replaces the parent.
            if (n == end.get()) {
                end->parent = line;
                reached = true;
                continue;
            }
            int64_t dx = curX - n->x;
            // A reversed line runs across the seam: with width 100, from x 95 to x 5 it spans 10,
            // not 90.
            if (e.reverse) dx = w - Abs64(dx);
            int64_t ady = Abs64(curY - n->y);
            uint32_t slot = SlotOf(*n, search);
            // Taken after SlotOf, which may grow idSeen_ and move its bytes.
            uint8_t& seen = idSeen_[reached_[slot].idSlot];
            // The step costs at least its longer side: enough to skip most known waypoints.
            if (seen && curG + std::max(Abs64(dx), ady) >= n->G) continue;
            double dy = double(ady);
            auto g = static_cast<int64_t>(std::sqrt(dy * dy + double(dx) * double(dx)));
            int64_t newG = curG + g;
            if (seen && newG >= n->G) continue;
            n->parent = line;
            n->G = Saturate32(newG);
            n->H = Saturate32(Estimate(*n, *end, w));
            n->F = Saturate32(int64_t {n->G} + n->H);
            // Only a waypoint reached before can be in the list already.
            if (seen) open_.Lower(slot, n->F);
            seen = 1;
            open_.Insert(slot, n->F);
        }
        // Thrown after the lines before the fault were handled, even if one of them reached the
        // end.
        if (fault) throw WaypointError(*cur, fault);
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
        // Keeps x continuous over the seam: with width 100, end x 5 and start x 95 on a reversed
        // line, offset becomes -100 and the route's x values read 5, then -5.
        if (line->Reverse()) offset += s->x < p->x ? w : -w;
        p = s;
        if (!p->parent && p == start.get()) break;
    }
    route->push_back(Saturate32(start->x + offset));
    route->push_back(start->y);
    return route;
}
