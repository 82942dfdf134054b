/*
 * Finds walkable routes on a grid that can wrap in x, as flat lists of alternating x and y. Facade
 * moves both ends to walkable cells and tries a straight line, then Astar; if neither gives a
 * path, it goes through a nearby waypoint at each end and the Graph between them. Paths stay
 * unrolled: x runs below 0 or past the width where a route crosses the seam, and grid lookups fold
 * it back. Set the grid before searching, since it gives both finders their width; searches share
 * scratch state, so they must not overlap.
 */
#pragma once
// A second, plain implementation of the path finders, written from their descriptions for the
// differential tests and as the benchmarks' baseline: an open list that is a plain vector
// (insert in place, remove at the front), records in a hash map, sets and maps as they come.
// Where it departs from the first descriptions it says "Mended:", and it departs only there.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <deque>
#include <memory>
#include <optional>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

namespace reference {

using Cells = std::vector<int32_t>;

// The % operator keeps the sign of x: with w = 10, -1 gives -1, which becomes column 9 here.
inline int64_t Mod(int64_t x, int64_t w)
{
    // Mended: the remainder is never negative.
    int64_t r = x % w;
    return r < 0 ? r + w : r;
}

// Records outlive a search: one counts as visited only while its status equals a current mark, so
// older records need no clearing.
class Astar {
public:
    void SetGrid(std::vector<uint8_t> grid, int32_t w, int32_t h, bool loop)
    {
        grid_ = std::move(grid);
        w_ = w;
        h_ = h;
        loop_ = loop;
        records_.clear();
        open_.clear();
    }

    bool CouldWalk(int64_t x, int64_t y) const
    {
        if (y < 0 || y >= h_) return false;
        if (!loop_ && (x < 0 || x >= w_)) return false;
        return grid_[static_cast<size_t>(Mod(x, w_) + y * w_)] == 0;
    }
    // The upper bounds are inclusive: x == w_ passes, and CouldWalk reads it as column 0 on a
    // looping grid; y == h_ is still refused there.
    bool ValidIndex(int64_t x, int64_t y) const { return x >= 0 && y >= 0 && x <= w_ && y <= h_; }

    // The path, and where it ended; nothing when there is none.
    std::optional<Cells> FindPath(int32_t sx, int32_t sy, int32_t& ex, int32_t& ey)
    {
        // Closed marks run 4, 6, up to 254, then start over at 4. The records must go at that
        // moment, or those of an early search would look visited.
        if (closedMark_ > 253) {
            records_.clear();
            openMark_ = 1;
            closedMark_ = 2;
        }
        openMark_ += 2;
        closedMark_ += 2;
        open_.clear();
        int32_t counter = 0;
        Record& s = At(sx, sy);
        s.g = 0;
        s.px = sx;
        s.py = sy;
        s.x = sx;
        s.y = sy;
        s.status = openMark_;
        Insert(Key(sx, sy));
        while (!open_.empty()) {
            int64_t key = open_.front();
            open_.erase(open_.begin());
            // This reference survives the insertions made by At, because unordered_map never moves
            // its elements.
            Record& cur = records_[key];
            // A cell reached more cheaply is inserted again and its earlier entry stays in the
            // list; the leftover is skipped here.
            if (cur.status == closedMark_) continue;
            // Columns are compared folded, but the end is reported unrolled. With width 10, start
            // x = 9 and goal x = 0, the step to x = 10 matches and the path ends at 10.
            if (Mod(cur.x, w_) == Mod(ex, w_) && cur.y == ey) {
                ex = cur.x;
                ey = cur.y;
                cur.status = closedMark_;
                return Back(ex, ey);
            }
            // Checked after the goal test: a limit of 2000 lets 2001 cells expand, and a goal
            // taken next from the list still counts.
            if (counter > limit) return std::nullopt;
            for (const auto& d : kSteps) {
                int64_t nx = cur.x + d[0];
                int64_t ny = cur.y + d[1];
                if (ny < 0 || ny >= h_ || !CouldWalk(nx, ny)) continue;
                int32_t g = cur.g + 1;
                Record& n = At(nx, ny);
                // A strictly cheaper way reopens even a closed cell; equal cost keeps the first
                // parent. The start has g = 0, so it stays its own parent, which is where Back
                // stops.
                if ((n.status == openMark_ || n.status == closedMark_) && n.g <= g) continue;
                n.x = static_cast<int32_t>(nx);
                n.y = static_cast<int32_t>(ny);
                n.px = cur.x;
                n.py = cur.y;
                n.g = g;
                n.f = g + Estimate(nx, ny, ex, ey);
                Insert(Key(nx, ny));
                n.status = openMark_;
            }
            counter++;
            cur.status = closedMark_;
        }
        return std::nullopt;
    }

    int32_t limit = 2000;

private:
    struct Record {
        int64_t f = 0; // Mended: estimates in 64 bits
        int32_t g = 0, px = 0, py = 0, x = 0, y = 0;
        int32_t status = 0;
    };
    static constexpr int kSteps[8][2] = {{0, -1}, {1, 0}, {0, 1}, {-1, 0}, {1, -1}, {1, 1}, {-1, 1}, {-1, -1}};

    int64_t Key(int64_t x, int64_t y) const
    {
        // Inside keys are 0 or more and outside keys negative, so they cannot collide. x = 0 and x
        // = w_ are one grid cell but two records, which keeps paths unrolled.
        if (x >= 0 && x < w_ && y >= 0 && y < h_) return x + y * w_;
        // Mended: every position outside the grid has a key of its own.
        return -1 - (((x + (int64_t {1} << 31)) << 31) | (y + (int64_t {1} << 30)));
    }
    Record& At(int64_t x, int64_t y) { return records_[Key(x, y)]; }

    // Doubles the shorter way round, whether or not the grid loops. With width 10, from x = 9 to 0
    // in one row, d = 9 and w = -1, giving 2. A diagonal step costs 1 but is estimated at 4, so
    // the path found need not be the shortest.
    int64_t Estimate(int64_t x, int64_t y, int64_t ex, int64_t ey) const
    {
        int64_t d = x - ex;
        int64_t w = x < ex ? d + w_ : d - w_;
        int64_t dy = std::llabs(y - ey);
        return 2 * std::min<int64_t>(std::llabs(d) + dy, std::llabs(w) + dy);
    }

    // A binary search puts the key behind entries of equal f: a new 6 among 4, 6, 6, 9 lands at
    // index 3. This tie order helps decide which of several equal paths is found.
    void Insert(int64_t key)
    {
        int64_t f = records_[key].f;
        if (open_.empty()) {
            open_.push_back(key);
            return;
        }
        size_t lo = 0, hi = open_.size();
        while (true) {
            size_t mid = lo + (hi - lo) / 2;
            if (f < records_[open_[mid]].f) {
                if (hi - lo >= 2) {
                    hi = mid;
                    continue;
                }
                open_.insert(open_.begin() + static_cast<long>(lo), key);
            } else {
                if (hi - lo >= 2) {
                    lo = mid;
                    continue;
                }
                open_.insert(open_.begin() + static_cast<long>(lo + 1), key);
            }
            return;
        }
    }

    Cells Back(int64_t a, int64_t b)
    {
        std::vector<std::pair<int32_t, int32_t>> points;
        while (true) {
            Record& r = At(a, b);
            if (r.px == a && r.py == b) break;
            points.emplace_back(static_cast<int32_t>(a), static_cast<int32_t>(b));
            a = r.px;
            b = r.py;
        }
        points.emplace_back(static_cast<int32_t>(a), static_cast<int32_t>(b));
        std::reverse(points.begin(), points.end());
        Cells out;
        for (auto [x, y] : points) {
            out.push_back(x);
            out.push_back(y);
        }
        return out;
    }

    std::vector<uint8_t> grid_;
    int32_t w_ = 0, h_ = 0;
    bool loop_ = false;
    int32_t openMark_ = 1, closedMark_ = 2;
    std::unordered_map<int64_t, Record> records_;
    std::vector<int64_t> open_;
};

struct Line;
// The parent and F, G, H are scratch values of Route and keep their contents after it returns.
struct Waypoint {
    int32_t id, x, y;
    std::vector<Line*> lines;
    Line* parent = nullptr;
    int64_t F = 0, G = 0, H = 0;
};
struct Line {
    bool reverse;
    Waypoint* start;
    Waypoint* end;
};

// Waypoints and lines point at each other, so they live in deques, where push_back leaves existing
// elements in place; a vector could move them.
class Graph {
public:
    void SetSize(int32_t w) { w_ = w; }
    void Clear()
    {
        ids_.clear();
        order_.clear();
    }
    // A repeated id keeps its place in order_ but now names a new waypoint without lines, so its
    // lines must be added afterwards.
    void AddPoint(int32_t id, int32_t x, int32_t y)
    {
        points_.push_back({id, x, y});
        if (!ids_.count(id)) order_.push_back(id);
        ids_[id] = &points_.back();
    }
    void AddLine(int32_t a, int32_t b, bool reverse)
    {
        if (!ids_.count(a) || !ids_.count(b)) return;
        Waypoint* p = ids_[a];
        Waypoint* q = ids_[b];
        lines_.push_back({reverse, p, q});
        p->lines.push_back(&lines_.back());
        lines_.push_back({reverse, q, p});
        q->lines.push_back(&lines_.back());
    }

    Waypoint* Find(int32_t id) const { return ids_.at(id); }

    // Returns five slots, nearest first, with null in the unused ones. The x distance always
    // wraps: with width 100, 95 to 5 is min(90, 10) = 10.
    std::vector<Waypoint*> Near(int32_t x, int32_t y) const
    {
        std::vector<Waypoint*> slots(5, nullptr);
        std::vector<int64_t> dist(5, 2147483647);
        int64_t ax = Mod(int64_t {x} + w_, w_);
        // Ties depend on the visiting order, so this follows order_; the hash map has no fixed
        // order.
        for (int32_t id : order_) {
            Waypoint* p = ids_.at(id);
            int64_t d = std::llabs(ax - p->x);
            int64_t c = std::min<int64_t>(d, std::llabs(d - w_));
            int64_t dy = int64_t {y} - p->y;
            int64_t dis = dy * dy + c * c; // Mended: 64 bits
            int index;
            // A tie with the fifth slot replaces it, while a tie further up goes behind its equal:
            // after 1, 4, 9, 16, 25, another 25 takes the last slot.
            if (dist[4] < dis) {
                index = 5;
            } else {
                index = 4;
                for (int i = 0; i < 4; i++)
                    if (dist[i] > dis) {
                        index = i;
                        break;
                    }
            }
            if (index > 4) continue;
            for (int i = 4; i > index; i--) {
                slots[i] = slots[i - 1];
                dist[i] = dist[i - 1];
            }
            slots[index] = p;
            dist[index] = dis;
        }
        return slots;
    }

    // Searches from start but lists the cells from end back to start, so the caller passes the
    // target's waypoint as start.
    std::optional<Cells> Route(Waypoint* start, Waypoint* end) const
    {
        if (start == end) return std::nullopt;
        std::vector<Waypoint*> open {start};
        start->parent = nullptr;
        start->F = start->G = start->H = 0;
        std::unordered_set<int32_t> seen {start->id};
        bool found = false;
        while (!open.empty() && !found) {
            Waypoint* cur = open.front();
            open.erase(open.begin());
            for (Line* l : cur->lines) {
                Waypoint* n = l->end;
                if (n == end) {
                    end->parent = l;
                    found = true;
                    continue;
                }
                int64_t dx = int64_t {cur->x} - n->x;
                if (l->reverse) dx = w_ - std::llabs(int64_t {cur->x} - n->x);
                int64_t dy = int64_t {cur->y} - n->y;
                auto g = static_cast<int64_t>(std::sqrt(static_cast<double>(dy * dy + dx * dx)));
                // G may be left from an earlier route, so it counts only once the waypoint was
                // seen in this one. The start is seen with G = 0 and never gains a parent, which
                // ends the walk back.
                if (seen.count(n->id) && cur->G + g >= n->G) continue;
                n->parent = l;
                n->G = cur->G + g;
                int64_t d = int64_t {n->x} - end->x;
                int64_t wd = n->x < end->x ? d + w_ : d - w_;
                int64_t ey = std::llabs(int64_t {n->y} - end->y);
                n->H = std::min(std::llabs(d) + ey, std::llabs(wd) + ey);
                n->F = n->G + n->H;
                seen.insert(n->id);
                size_t place = open.size();
                if (!open.empty()) {
                    size_t lo = 0, hi = open.size();
                    while (true) {
                        size_t mid = lo + (hi - lo) / 2;
                        bool before = n->F < open[mid]->F;
                        if (hi - lo >= 2) {
                            (before ? hi : lo) = mid;
                            continue;
                        }
                        place = before ? lo : lo + 1;
                        break;
                    }
                }
                open.insert(open.begin() + static_cast<long>(place), n);
            }
        }
        if (!found) return std::nullopt;
        Cells out;
        int64_t offset = 0;
        Waypoint* p = end;
        do {
            Line* l = p->parent;
            Waypoint* s = l->start;
            out.push_back(static_cast<int32_t>(p->x + offset));
            out.push_back(p->y);
            // Keeps x continuous across the seam: with width 100, going from 95 to 5 adds 100 and
            // writes 105; from 5 to 95 it writes -5.
            if (l->reverse) offset += s->x < p->x ? w_ : -w_;
            p = s;
        } while (p->parent || p != start);
        out.push_back(static_cast<int32_t>(start->x + offset));
        out.push_back(start->y);
        return out;
    }

private:
    int32_t w_ = 0;
    std::deque<Waypoint> points_;
    std::deque<Line> lines_;
    std::unordered_map<int32_t, Waypoint*> ids_;
    std::vector<int32_t> order_;
};

class Facade {
public:
    void SetGrid(std::vector<uint8_t> cells, int32_t w, int32_t h, bool loop)
    {
        w_ = w;
        astar.SetGrid(std::move(cells), w, h, loop);
        graph.SetSize(w);
    }

    // Tries square rings around the point: sizes 2 and 16 give radii 2, 4, up to 14, at even
    // offsets only. The first walkable try wins, so the order of tries shapes the result.
    std::optional<std::pair<int32_t, int32_t>> NearValidPoint(int32_t x, int32_t y) const
    {
        if (astar.CouldWalk(x, y)) return std::pair {x, y};
        if (correctSize >= correctMaxSize) return std::nullopt;
        for (int r = correctSize; r < correctMaxSize; r += correctSize)
            for (int i = correctSize; i <= r; i += correctSize)
                for (int j = correctSize; j <= r; j += correctSize) {
                    if (i != r && j != r) continue;
                    const int tries[8][2] = {{x + i, y}, {x - i, y}, {x, y - j}, {x, y + j}, {x + i, y + j},
                        {x - i, y + j}, {x + i, y - j}, {x - i, y - j}};
                    for (const auto& t : tries)
                        if (astar.ValidIndex(t[0], t[1]) && astar.CouldWalk(t[0], t[1])) return std::pair {t[0], t[1]};
                }
        return std::nullopt;
    }

    // Takes steps of length 1 until within 1 of the target on both axes. From (0, 0) to (5, 0) it
    // tests x = 1 to 4; neither end is tested.
    bool NoHinder(int32_t fx, int32_t fy, int32_t tx, int32_t ty) const
    {
        if (fx == tx && fy == ty) return true;
        float dx = static_cast<float>(int64_t {tx} - fx);
        float dy = static_cast<float>(int64_t {ty} - fy);
        float len = std::sqrt(dx * dx + dy * dy);
        dx /= len;
        dy /= len;
        float px = static_cast<float>(fx), py = static_cast<float>(fy);
        // Mended: at most ceil(length) + 2 steps.
        double cap = std::ceil(static_cast<double>(len)) + 2;
        double steps = 0;
        while (std::fabs(px - static_cast<float>(tx)) > 1 || std::fabs(py - static_cast<float>(ty)) > 1) {
            // At large coordinates a float can lose a step this small and stop moving; the cap
            // then ends the loop as blocked.
            if (steps++ >= cap) return false;
            px += dx;
            py += dy;
            if (!astar.CouldWalk(static_cast<int64_t>(std::nearbyint(px)), static_cast<int64_t>(std::nearbyint(py))))
                return false;
        }
        return true;
    }

    std::optional<Cells> GetPath(int32_t fx, int32_t fy, int32_t tx, int32_t ty)
    {
        auto s = NearValidPoint(fx, fy);
        auto e = NearValidPoint(tx, ty);
        if (!s || !e) return std::nullopt;
        // A straight path keeps the requested start cell, while a searched one begins at its
        // walkable substitute.
        if (NoHinder(s->first, s->second, e->first, e->second)) return Cells {fx, fy, e->first, e->second};
        int32_t ex = e->first, ey = e->second;
        return astar.FindPath(s->first, s->second, ex, ey);
    }

    // From each kept cell, jumps to the farthest later cell in a clear line. The next cell is the
    // untested fallback, so the loop always advances.
    Cells Simplify(const Cells& path) const
    {
        size_t n = path.size() / 2;
        Cells out;
        if (n == 0) return out;
        out = {path[0], path[1]};
        size_t cur = 0;
        while (cur != n - 1) {
            size_t next = cur + 1;
            for (size_t k = n - 1; k >= cur + 2; k--)
                if (NoHinder(path[2 * cur], path[2 * cur + 1], path[2 * k], path[2 * k + 1])) {
                    next = k;
                    break;
                }
            out.push_back(path[2 * next]);
            out.push_back(path[2 * next + 1]);
            cur = next;
        }
        return out;
    }

    static void Offset(Cells& path, int32_t by)
    {
        for (size_t i = 0; i < path.size(); i += 2)
            path[i] += by;
    }

    // Cells in (the pixel conversion is the caller's).
    std::optional<Cells> FindPath(int32_t fx, int32_t fy, int32_t tx, int32_t ty)
    {
        if (auto r = GetPath(fx, fy, tx, ty)) return Simplify(*r);
        auto ns = graph.Near(fx, fy);
        if (!ns[0]) return std::nullopt;
        Waypoint* a = nullptr;
        Cells s1, s3;
        for (Waypoint* p : ns) {
            if (!p) break;
            if (auto r = GetPath(fx, fy, p->x, p->y)) {
                a = p;
                s1 = *r;
                break;
            }
        }
        if (!a) return std::nullopt;
        Waypoint* b = nullptr;
        for (Waypoint* p : graph.Near(tx, ty)) {
            if (!p) break;
            if (auto r = GetPath(p->x, p->y, tx, ty)) {
                b = p;
                s3 = *r;
                break;
            }
        }
        if (!b) return std::nullopt;
        auto route = graph.Route(b, a);
        int32_t ax = s1[s1.size() - 2];
        Cells all = s1;
        // Mended: a leg at or past the width is shifted too (x = W is the first cell across).
        auto shift = [&](int64_t x) { return x < 0 ? -w_ : x >= w_ ? w_ : 0; };
        if (route) {
            // The route moves first, because the shift of s3 is read from its moved end. With
            // width 100 and s1 ending at 103, a route from 3 to 40 becomes 103 to 140, so s3 moves
            // by 100 too.
            Offset(*route, shift(ax));
            Offset(s3, shift((*route)[route->size() - 2]));
            all.insert(all.end(), route->begin(), route->end());
        } else {
            // Mended: two different waypoints without a route give none, not a jump over land.
            if (a != b) return std::nullopt;
            Offset(s3, shift(ax));
        }
        all.insert(all.end(), s3.begin(), s3.end());
        return Simplify(all);
    }

    Astar astar;
    Graph graph;
    int32_t correctMaxSize = 16;
    // Both the first radius and the step, so it must be above 0; at correctMaxSize or more, no
    // neighbours are tried.
    int32_t correctSize = 2;

private:
    int32_t w_ = 0;
};

} // namespace reference
