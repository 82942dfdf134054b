/*
 * Stores the two coordinates exactly as given.
 */
#include "Scr/Mode/Point.h"

Point::Point(int32_t X, int32_t Y)
    : X(X)
    , Y(Y)
{
}
