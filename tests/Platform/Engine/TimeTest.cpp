#include "EngineTest.h"

#include "Engine/GameObject.h"
#include "Engine/MonoBehaviour.h"
#include "Engine/Time.h"

#include <cmath>

using namespace Engine;

namespace {

// Counts the fixed steps of each frame and checks the time values seen inside them.
class StepCounter : public MonoBehaviour {
public:
    void FixedUpdate() override
    {
        ++steps;
        fixedDeltaSeen = Time::deltaTime();
        timeSeenInStep = Time::time();
        fixedTimeSeen = Time::fixedTime();
    }
    void Update() override
    {
        perFrame.push_back(steps);
        steps = 0;
    }

    int steps = 0;
    std::vector<int> perFrame;
    float fixedDeltaSeen = 0, timeSeenInStep = 0, fixedTimeSeen = 0;
};

struct FixedStepCase {
    const char* name;
    double frameSeconds;
    float timeScale;
    std::vector<int> stepsPerFrame;
};

const FixedStepCase kFixedSteps[] = {
    {"50 ms frames alternate 2 and 3 steps", 0.05, 1, {2, 3, 2, 3, 2, 3}},
    {"20 ms frames take one step each", 0.02, 1, {1, 1, 1, 1}},
    {"10 ms frames take a step every other frame", 0.01, 1, {0, 1, 0, 1}},
    {"time scale 0 takes none", 0.05, 0, {0, 0, 0}},
    {"time scale 2 doubles the steps", 0.05, 2, {5, 5, 5}},
    {"a 10 s stall is capped to a third of a second", 10.0, 1, {16, 17}},
};

struct FixedSteps : EngineTest { };

TEST_F(FixedSteps, CoverTheFramesGameTime)
{
    for (const auto& c : kFixedSteps) {
        SCOPED_TRACE(c.name);
        Player::ResetWorld();
        Time::SetTimeScale(c.timeScale);
        auto counter = GameObject::Create("Counter")->AddComponent<StepCounter>();
        Frames(static_cast<int>(c.stepsPerFrame.size()), c.frameSeconds);
        EXPECT_EQ(counter->perFrame, c.stepsPerFrame);
    }
}

TEST_F(FixedSteps, SeeTheStepsOwnTime)
{
    auto counter = GameObject::Create("Counter")->AddComponent<StepCounter>();
    Frames(2, 0.05); // steps at 0.02 ... 0.10
    EXPECT_FLOAT_EQ(counter->fixedDeltaSeen, 0.02f);
    EXPECT_FLOAT_EQ(counter->timeSeenInStep, 0.1f);
    EXPECT_FLOAT_EQ(counter->fixedTimeSeen, 0.1f);
    EXPECT_FLOAT_EQ(Time::deltaTime(), 0.05f);
    EXPECT_FALSE(Time::inFixedTimeStep());
}

struct TimeCase {
    const char* name;
    float timeScale;
    double frameSeconds;
    int frames;
    float time, deltaTime, unscaledTime, unscaledDeltaTime;
};

const TimeCase kTimes[] = {
    {"real time", 1, 0.05, 4, 0.2f, 0.05f, 0.2f, 0.05f},
    {"half speed", 0.5f, 0.05, 4, 0.1f, 0.025f, 0.2f, 0.05f},
    {"paused game time", 0, 0.05, 4, 0, 0, 0.2f, 0.05f},
    {"a stall advances game time by at most a third of a second", 1, 5.0, 1, 1.0f / 3, 1.0f / 3, 5.0f, 5.0f},
};

struct GameTime : EngineTest { };

TEST_F(GameTime, AdvancesOncePerFrameByTheScaledStep)
{
    for (const auto& c : kTimes) {
        SCOPED_TRACE(c.name);
        Player::ResetWorld();
        Time::SetTimeScale(c.timeScale);
        Frames(c.frames, c.frameSeconds);
        EXPECT_NEAR(Time::time(), c.time, 1e-6);
        EXPECT_NEAR(Time::deltaTime(), c.deltaTime, 1e-6);
        EXPECT_NEAR(Time::unscaledTime(), c.unscaledTime, 1e-5);
        EXPECT_NEAR(Time::unscaledDeltaTime(), c.unscaledDeltaTime, 1e-6);
        EXPECT_EQ(Time::frameCount(), c.frames);
    }
}

TEST_F(GameTime, RealTimeSinceStartupReadsTheClockNow)
{
    Frame(0.05);
    clock->Advance(0.5);
    EXPECT_NEAR(Time::realtimeSinceStartup(), 0.55, 1e-6);
    EXPECT_NEAR(Time::time(), 0.05, 1e-6); // game time waits for the next frame
}

TEST_F(GameTime, RejectsATimeScaleOutOfRange)
{
    Time::SetTimeScale(2);
    Time::SetTimeScale(-1);
    Time::SetTimeScale(std::nanf(""));
    EXPECT_EQ(Time::timeScale(), 2);
}

} // namespace
