/*
 * Moves the named animation state to its start time once, at Start; a missing component or state
 * is logged and nothing else happens.
 */
#include "Scr/Mode/AnimationStartTime.h"

#include "Engine/Animation.h"

namespace {

constexpr const char* kNoAnimationState = "AnimationStartTime: the object has no animation state of that name";

} // namespace

void AnimationStartTime::Start()
{
    auto animation = GetComponent<Engine::Animation>();
    auto state = animation ? animation->GetState(AnimationName) : nullptr;
    if (!state) {
        missingState_.Log(kNoAnimationState);
        return;
    }
    state->SetTime(StartTime);
}
