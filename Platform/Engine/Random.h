#pragma once
// The engine's random numbers. The source is injectable, so a test can decide every draw; by
// default it is a fixed-seed generator, so runs repeat.

#include <cstdint>
#include <functional>

namespace Engine {

class Random {
public:
    // A draw in [0, 1].
    using Source = std::function<float()>;

    static float value();
    // A float in [min, max] (both ends included).
    static float Range(float min, float max);
    // Restarts the default generator from the seed.
    static void InitState(int32_t seed);
    // Draws come from `source` from now on; none goes back to the default generator.
    static void SetSource(Source source);

private:
    friend class Player;
    static void Reset();
};

} // namespace Engine
