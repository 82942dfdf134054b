#include "Engine/Random.h"

#include <algorithm>
#include <random>
#include <utility>

namespace Engine {

namespace {

constexpr uint32_t kDefaultSeed = 0;

// Main thread only, like the frame loop.
struct RandomState {
    std::mt19937 generator {kDefaultSeed};
    Random::Source source;
};

RandomState& state()
{
    static RandomState s;
    return s;
}

} // namespace

float Random::value()
{
    auto& s = state();
    if (s.source) {
        // A source's draw is held to [0, 1] (NaN to 0): Range must never step outside its ends.
        const float drawn = s.source();
        return drawn >= 0.0f ? std::min(drawn, 1.0f) : 0.0f;
    }
    return std::uniform_real_distribution<float>(0.0f, 1.0f)(s.generator);
}

float Random::Range(float min, float max)
{
    return min + (max - min) * value();
}

void Random::InitState(int32_t seed)
{
    state().generator.seed(static_cast<uint32_t>(seed));
}

void Random::SetSource(Source source)
{
    state().source = std::move(source);
}

void Random::Reset()
{
    state() = RandomState {};
}

} // namespace Engine
