#include "Scr/Mode/PathLine.h"

#include "Scr/Mode/PathPoint.h"

PathLine::PathLine(
    bool reverse, const std::shared_ptr<PathPoint>& startPoint, const std::shared_ptr<PathPoint>& endPoint)
    : reverse(reverse)
    , startPoint(startPoint)
    , endPoint(endPoint)
{
}
