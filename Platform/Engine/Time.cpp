/*
 * Turns clock readings into scaled game time and fixed steps, all held in one process-wide state.
 * Start sets the origin, BeginFrame advances the times once, and BeginFixedStep is then repeated
 * until it returns false. While a step is active, time() and deltaTime() answer from the fixed
 * values; EndFixedSteps switches them back if the loop stops early.
 */
#include "Engine/Time.h"

#include "Engine/Clock.h"
#include "Engine/Debug.h"

#include <algorithm>

namespace Engine {

namespace {

constexpr double kFixedDeltaTime = 0.02;
// At scale 1 a stalled frame adds at most 0.333 s, which is 16 or 17 fixed steps.
constexpr double kMaximumDeltaTime = 1.0 / 3.0;
constexpr float kMaximumTimeScale = 100;
// Frame times come from sums of doubles; a step due at exactly this frame's time must not slip a frame.
constexpr double kStepSlack = 1e-9;
constexpr const char* kTimeScaleOutOfRange = "Time.timeScale is out of range. Needs to be between 0 and 100.";

struct State {
    std::shared_ptr<Clock> clock;
    double startReal = 0;
    double lastReal = 0;
    double time = 0;
    double deltaTime = 0;
    double unscaledTime = 0;
    double unscaledDeltaTime = 0;
    double fixedTime = 0;
    float timeScale = 1;
    int32_t frameCount = 0;
    bool inFixedStep = false;
};

State& state()
{
    static State s;
    return s;
}

} // namespace

float Time::time()
{
    return static_cast<float>(timeAsDouble());
}

double Time::timeAsDouble()
{
    return state().inFixedStep ? state().fixedTime : state().time;
}

float Time::deltaTime()
{
    return static_cast<float>(state().inFixedStep ? kFixedDeltaTime : state().deltaTime);
}

float Time::unscaledTime()
{
    return static_cast<float>(state().unscaledTime);
}

float Time::unscaledDeltaTime()
{
    return static_cast<float>(state().unscaledDeltaTime);
}

float Time::fixedTime()
{
    return static_cast<float>(state().fixedTime);
}

float Time::fixedDeltaTime()
{
    return static_cast<float>(kFixedDeltaTime);
}

float Time::maximumDeltaTime()
{
    return static_cast<float>(kMaximumDeltaTime);
}

float Time::timeScale()
{
    return state().timeScale;
}

void Time::SetTimeScale(float scale)
{
    // Written as a negated range so that NaN, which fails both comparisons, is refused too.
    if (!(scale >= 0 && scale <= kMaximumTimeScale)) {
        Debug::LogError(kTimeScaleOutOfRange);
        return;
    }
    state().timeScale = scale;
}

int32_t Time::frameCount()
{
    return state().frameCount;
}

float Time::realtimeSinceStartup()
{
    const State& s = state();
    return s.clock ? static_cast<float>(s.clock->Now() - s.startReal) : 0.0f;
}

bool Time::inFixedTimeStep()
{
    return state().inFixedStep;
}

void Time::Start(std::shared_ptr<Clock> clock)
{
    State& s = state();
    s.clock = std::move(clock);
    // Setting lastReal as well makes the first frame measure from here and not from the clock's
    // zero.
    s.startReal = s.lastReal = s.clock ? s.clock->Now() : 0;
}

void Time::BeginFrame()
{
    State& s = state();
    const double now = s.clock ? s.clock->Now() : s.lastReal;
    // A clock that steps back gives a frame of length 0, so time does not run backwards.
    const double real = std::max(0.0, now - s.lastReal);
    s.lastReal = now;
    s.unscaledDeltaTime = real;
    s.unscaledTime += real;
    // The cap comes before the scale: a 0.5 s frame at scale 2 adds 0.667 s, while the unscaled
    // step stays 0.5.
    s.deltaTime = std::min(real, kMaximumDeltaTime) * s.timeScale;
    s.time += s.deltaTime;
    ++s.frameCount;
}

bool Time::BeginFixedStep()
{
    State& s = state();
    // With game time at 0.05, steps end at 0.02 and 0.04; the next would end at 0.06, so the call
    // returns false and the remaining 0.01 carries over to later frames.
    s.inFixedStep = s.fixedTime + kFixedDeltaTime <= s.time + kStepSlack;
    if (s.inFixedStep) s.fixedTime += kFixedDeltaTime;
    return s.inFixedStep;
}

void Time::EndFixedSteps()
{
    state().inFixedStep = false;
}

void Time::Reset()
{
    // This also lets go of the clock, so realtimeSinceStartup gives 0 until the next Start.
    state() = State {};
}

} // namespace Engine
