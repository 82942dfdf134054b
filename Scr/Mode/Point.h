#pragma once
// A cell position: the end points of a grid search and the facade's corrected cells.

#include <cstdint>

class Point {
public:
    Point(int32_t X, int32_t Y);

    int32_t X = 0;
    int32_t Y = 0;
};
