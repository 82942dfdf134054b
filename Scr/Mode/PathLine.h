#pragma once
// A directed line of the waypoint graph. Its ends are weak: the waypoints own their lines, so an
// owning reference back would make a cycle.

#include <memory>

class PathPoint;

class PathLine {
public:
    PathLine(bool reverse, const std::shared_ptr<PathPoint>& startPoint, const std::shared_ptr<PathPoint>& endPoint);

    bool reverse = false; // the line crosses the horizontal seam of the map
    std::weak_ptr<PathPoint> startPoint;
    std::weak_ptr<PathPoint> endPoint;
};
