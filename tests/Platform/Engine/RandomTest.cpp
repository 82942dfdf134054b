// The stand-in's random numbers: a repeatable default and an injected source held to its range.

#include "Platform/Engine/EngineTest.h"

#include "Engine/Random.h"

#include <cmath>
#include <limits>
#include <vector>

namespace {

using namespace Engine;

using RandomNumbers = EngineTest;

TEST_F(RandomNumbers, TheDefaultRepeatsFromItsSeedAndStaysInRange)
{
    Random::InitState(7);
    std::vector<float> first;
    for (int i = 0; i < 50; ++i) {
        first.push_back(Random::Range(-5.0f, 5.0f));
        EXPECT_GE(first.back(), -5.0f);
        EXPECT_LE(first.back(), 5.0f);
    }
    Random::InitState(7);
    for (float drawn : first)
        EXPECT_EQ(Random::Range(-5.0f, 5.0f), drawn);
}

TEST_F(RandomNumbers, AnInjectedSourceDecidesEachDrawWithinItsEnds)
{
    const float draws[] = {0.0f, 1.0f, 0.25f, 2.0f, -1.0f, std::numeric_limits<float>::quiet_NaN()};
    const float expected[] = {-5.0f, 5.0f, -2.5f, 5.0f, -5.0f, -5.0f};
    int next = 0;
    Random::SetSource([&] { return draws[next++]; });
    for (float want : expected)
        EXPECT_EQ(Random::Range(-5.0f, 5.0f), want);
    Random::SetSource(nullptr);
    EXPECT_FALSE(std::isnan(Random::value()));
}

} // namespace
