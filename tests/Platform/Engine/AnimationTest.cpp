// The stand-in's legacy animation: named states, and playing ones advancing with game time.

#include "Platform/Engine/EngineTest.h"

#include "Engine/Animation.h"
#include "Engine/GameObject.h"

namespace {

using namespace Engine;

using LegacyAnimation = EngineTest;

TEST_F(LegacyAnimation, PlayingStatesAdvanceBySpeedAndTheOthersHold)
{
    auto object = GameObject::Create("bird");
    auto animation = object->AddComponent<Animation>();
    auto fly = animation->AddState("fly", 2.0f);
    auto idle = animation->AddState("idle", 1.0f);
    EXPECT_EQ((*animation)["fly"], fly);
    EXPECT_EQ(animation->GetState("swim"), nullptr);
    EXPECT_FALSE(animation->Play("swim"));
    ASSERT_TRUE(animation->Play("fly"));
    fly->SetSpeed(2.0f);
    // Two frames of 0.25 s at speed 2 advance the state by 2 * 0.25 * 2 = 1 s, half of its 2 s
    // length. The idle state was never played, so it stays at 0.
    Frames(2, 0.25);
    EXPECT_FLOAT_EQ(fly->time(), 1.0f);
    EXPECT_FLOAT_EQ(fly->normalizedTime(), 0.5f);
    EXPECT_FLOAT_EQ(fly->weight(), 1.0f);
    EXPECT_EQ(idle->time(), 0.0f);

    animation->SetEnabled(false);
    // Game time passes, but a disabled component holds its states where they are.
    Frame(0.25);
    EXPECT_FLOAT_EQ(fly->time(), 1.0f);
    animation->Stop();
    EXPECT_FALSE(animation->isPlaying());
    EXPECT_EQ(fly->time(), 0.0f);
    // A stopped state can still be positioned: 0.25 of 2 s is 0.5 s.
    fly->SetNormalizedTime(0.25f);
    EXPECT_FLOAT_EQ(fly->time(), 0.5f);
}

} // namespace
