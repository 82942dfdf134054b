/*
 * Measures seconds on the monotonic steady clock, so changes to the system's date do not disturb
 * it.
 */
#include "Engine/SteadyClock.h"

#include <thread>

namespace Engine {

double SteadyClock::Now() const
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
}

void SteadyClock::WaitUntil(double seconds)
{
    // The argument counts from start_, as Now() does; a moment already past does not sleep.
    std::this_thread::sleep_until(start_ +
        std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<double>(seconds)));
}

} // namespace Engine
