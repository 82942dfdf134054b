#pragma once
// Where the player reads the time: a real steady clock in the app, a hand-advanced one in tests.

namespace Engine {

class Clock {
public:
    virtual ~Clock() = default;
    // Seconds from an arbitrary start.
    virtual double Now() const = 0;
    // Returns once Now() has reached `seconds`.
    virtual void WaitUntil(double seconds) = 0;
};

} // namespace Engine
