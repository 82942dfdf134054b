/*
 * Waiting sets the time at once; a past time changes nothing.
 */
#include "Engine/ManualClock.h"

namespace Engine {

void ManualClock::WaitUntil(double seconds)
{
    if (seconds > now_) now_ = seconds;
}

} // namespace Engine
