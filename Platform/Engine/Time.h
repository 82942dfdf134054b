#pragma once
// Game time as of the current frame: scaled time and its step, real time, fixed steps and the frame count.
// The player advances it once per frame; inside a fixed step time() and deltaTime() are the step's.

#include <cstdint>
#include <memory>

namespace Engine {

class Clock;

class Time {
public:
    static float time();
    static double timeAsDouble();
    static float deltaTime();
    static float unscaledTime();
    static float unscaledDeltaTime();
    static float fixedTime();
    static float fixedDeltaTime();
    // A frame longer than this advances game time by this much only, so a long stall runs few fixed steps.
    static float maximumDeltaTime();
    static float timeScale();
    static void SetTimeScale(float scale);
    static int32_t frameCount();
    static float realtimeSinceStartup();
    static bool inFixedTimeStep();

private:
    friend class Player;
    static void Start(std::shared_ptr<Clock> clock);
    static void BeginFrame();
    // Enters the next fixed step when game time covers it.
    static bool BeginFixedStep();
    static void EndFixedSteps();
    static void Reset();
};

} // namespace Engine
