#pragma once
// Time that moves only when told to, so tests step frames with exact times; waiting jumps ahead.

#include "Engine/Clock.h"

namespace Engine {

class ManualClock final : public Clock {
public:
    explicit ManualClock(double start = 0)
        : now_(start)
    {
    }

    double Now() const override { return now_; }
    void WaitUntil(double seconds) override;
    void Advance(double seconds) { now_ += seconds; }
    void Set(double seconds) { now_ = seconds; }

private:
    double now_;
};

} // namespace Engine
