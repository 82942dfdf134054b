/*
 * Sets the id and cell; the search fields keep their defaults.
 */
#include "Scr/Mode/PathPoint.h"

#include "Scr/Mode/PathLine.h"

PathPoint::PathPoint(int32_t id, int32_t x, int32_t y)
    : id(id)
    , x(x)
    , y(y)
{
}
