#pragma once
// A directed line of the waypoint graph. Its ends are weak: the waypoints own their lines, so an
// owning reference back would make a cycle.

#include <cstdint>
#include <memory>

class PathPoint;

class PathLine {
public:
    PathLine(bool reverse, const std::shared_ptr<PathPoint>& startPoint, const std::shared_ptr<PathPoint>& endPoint);

    std::shared_ptr<PathPoint> StartPoint() const { return start_.lock(); }
    void SetStartPoint(const std::shared_ptr<PathPoint>& p);
    std::shared_ptr<PathPoint> EndPoint() const { return end_.lock(); }
    void SetEndPoint(const std::shared_ptr<PathPoint>& p);

    // The ends while they live, without touching their counts: a search visits every line.
    // Only for the length of a call that does not let go of any waypoint.
    PathPoint* StartIfAlive() const { return start_.expired() ? nullptr : startAt_; }
    PathPoint* EndIfAlive() const { return end_.expired() ? nullptr : endAt_; }

    // Whether the line crosses the horizontal seam of the map.
    bool Reverse() const { return reverse_; }
    void SetReverse(bool r);

    // Counts every line made and every change to a line's ends or seam flag, so that what was
    // read from lines can be known to be still true.
    static uint64_t Changes() { return changes_; }

private:
    static inline uint64_t changes_ = 0;
    bool reverse_ = false;
    std::weak_ptr<PathPoint> start_;
    std::weak_ptr<PathPoint> end_;
    PathPoint* startAt_ = nullptr;
    PathPoint* endAt_ = nullptr;
};
