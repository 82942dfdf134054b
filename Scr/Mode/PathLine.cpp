/*
 * Keeps a line's ends and seam flag, advancing the shared change count at each write so that
 * copies read earlier can be recognised as out of date.
 */
#include "Scr/Mode/PathLine.h"

#include "Scr/Mode/PathPoint.h"

PathLine::PathLine(
    bool reverse, const std::shared_ptr<PathPoint>& startPoint, const std::shared_ptr<PathPoint>& endPoint)
    : reverse_(reverse)
{
    changes_++;
    SetStartPoint(startPoint);
    SetEndPoint(endPoint);
}

void PathLine::SetStartPoint(const std::shared_ptr<PathPoint>& p)
{
    start_ = p;
    // The raw address must change together with the weak reference, whose expiry StartIfAlive
    // tests before returning it.
    startAt_ = p.get();
    changes_++;
}

void PathLine::SetEndPoint(const std::shared_ptr<PathPoint>& p)
{
    end_ = p;
    endAt_ = p.get();
    changes_++;
}

void PathLine::SetReverse(bool r)
{
    reverse_ = r;
    changes_++;
}
