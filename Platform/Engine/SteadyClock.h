#pragma once
// Real time, for the running app: seconds since the clock was made; waiting sleeps.

#include "Engine/Clock.h"

#include <chrono>

namespace Engine {

class SteadyClock final : public Clock {
public:
    double Now() const override;
    void WaitUntil(double seconds) override;

private:
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

} // namespace Engine
