#pragma once
// Waits, up to a bound, for something another thread finishes (a web transfer), checking it often.

#include <chrono>
#include <thread>

template <class Done>
bool WaitFor(Done&& done, std::chrono::milliseconds limit = std::chrono::seconds(30))
{
    const auto until = std::chrono::steady_clock::now() + limit;
    while (!done()) {
        if (std::chrono::steady_clock::now() > until) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}
