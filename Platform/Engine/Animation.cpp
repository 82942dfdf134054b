/*
 * Keeps a component's states in a vector searched by name, where AddState's replacement rule keeps
 * each name unique. Play and Stop only set flags, weights and times on the states. Time itself
 * moves in AdvanceAll, which walks the live world once per animation step.
 */
#include "Engine/Animation.h"

#include "Engine/GameObject.h"
#include "Engine/World.h"

#include <algorithm>

namespace Engine {

std::shared_ptr<AnimationState> Animation::AddState(std::string name, float length)
{
    auto state = std::make_shared<AnimationState>(std::move(name), length);
    // A replacement takes the old state's slot; a pointer still held to the old state is no longer
    // advanced.
    auto same = std::find_if(states_.begin(), states_.end(), [&](const auto& s) { return s->name() == state->name(); });
    if (same != states_.end())
        *same = state;
    else
        states_.push_back(state);
    return state;
}

std::shared_ptr<AnimationState> Animation::GetState(std::string_view name) const
{
    for (const auto& state : states_) {
        if (state->name() == name) return state;
    }
    return nullptr;
}

bool Animation::Play(std::string_view name)
{
    auto chosen = GetState(name);
    if (!chosen) return false;
    for (const auto& state : states_) {
        // Compares pointers, not names. Time is left alone, so playing again resumes where the
        // state stood unless Stop rewound it.
        state->SetEnabled(state == chosen);
        state->SetWeight(state == chosen ? 1.0f : 0.0f);
    }
    return true;
}

void Animation::Stop()
{
    for (const auto& state : states_) {
        state->SetEnabled(false);
        state->SetTime(0.0f);
    }
}

bool Animation::isPlaying() const
{
    return std::any_of(states_.begin(), states_.end(), [](const auto& s) { return s->enabled(); });
}

void Animation::AdvanceAll(float deltaTime)
{
    for (const auto& object : World::GameObjects()) {
        for (const auto& animation : object->GetComponents<Animation>()) {
            if (!animation->isActiveAndEnabled()) continue;
            for (const auto& state : animation->states_) {
                // With a speed of 2 and a step of 0.5 the time grows by 1.0; it is neither wrapped
                // nor clamped at the length.
                if (state->enabled()) state->SetTime(state->time() + deltaTime * state->speed());
            }
        }
    }
}

} // namespace Engine
