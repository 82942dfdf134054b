// Starting a named animation at a set time, and an object without that animation state.

#include "Platform/Engine/EngineTest.h"

#include "Engine/Animation.h"
#include "Engine/GameObject.h"
#include "Scr/Mode/AnimationStartTime.h"
#include "Source/Generate/LuaBinder.h"
#include "Support/ScriptState.h"

#include <memory>

namespace {

using Engine::GameObject;

using AnimationStart = EngineTest;

TEST_F(AnimationStart, CopiesStartTheirAnimationAtTheirOwnTimes)
{
    ScriptState s {ScriptState::Bound {&LuaBinder::Bind}};
    std::shared_ptr<Engine::AnimationState> states[2];
    for (int i = 0; i < 2; ++i) {
        auto object = GameObject::Create("wave");
        auto animation = object->AddComponent<Engine::Animation>();
        states[i] = animation->AddState("swell", 4.0f);
        animation->Play("swell");
        auto start = object->AddComponent<AnimationStartTime>();
        s.SetGlobal("start", start);
        ASSERT_EQ(s.Run("start.AnimationName = 'swell'; start.StartTime = " + std::to_string(1.5 * i)), "");
    }
    EXPECT_TRUE(s.True("start.AnimationName == 'swell' and start.StartTime == 1.5"));
    Frame(0.25);
    EXPECT_FLOAT_EQ(states[0]->time(), 0.25f);
    EXPECT_FLOAT_EQ(states[1]->time(), 1.75f);
}

TEST_F(AnimationStart, AMissingAnimationStateIsSkippedWithOneWarning)
{
    for (bool withAnimation : {false, true}) {
        SCOPED_TRACE(withAnimation);
        heard.clear();
        auto object = GameObject::Create("rock");
        if (withAnimation) object->AddComponent<Engine::Animation>()->AddState("idle", 1.0f);
        auto start = object->AddComponent<AnimationStartTime>();
        start->AnimationName = "swell";
        start->StartTime = 2;
        Frames(2);
        EXPECT_EQ(heard[Engine::LogType::Warning].size(), 1u);
        if (withAnimation) {
            EXPECT_EQ(object->GetComponent<Engine::Animation>()->GetState("idle")->time(), 0.0f);
        }
    }
}

} // namespace
