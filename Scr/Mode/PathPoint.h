#pragma once
// A waypoint of the waypoint graph: its id, its cell, the lines leaving it, and the state the
// last route search left on it.

#include "Engine/System/Collections/List.h"

#include <cstdint>
#include <memory>

class PathLine;

class PathPoint {
public:
    using LineList = System::Collections::List<std::shared_ptr<PathLine>>;

    PathPoint(int32_t id, int32_t x, int32_t y);

    int32_t id = 0;
    int32_t x = 0;
    int32_t y = 0;
    std::shared_ptr<LineList> PathLineList = std::make_shared<LineList>();
    std::shared_ptr<PathLine> parent;
    int32_t F = 0;
    int32_t G = 0;
    int32_t H = 0;
};
