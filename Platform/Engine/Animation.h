#pragma once
// A legacy animation component: named states, of which the playing ones advance by the frame's
// game time times their speed at the animation step (after Update and the routines, before
// LateUpdate), while the component is active and enabled.

#include "Engine/AnimationState.h"
#include "Engine/Behaviour.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class Animation : public Behaviour {
public:
    // Adds a state, or replaces the one of that name.
    std::shared_ptr<AnimationState> AddState(std::string name, float length);
    // None when there is no state of that name.
    std::shared_ptr<AnimationState> GetState(std::string_view name) const;
    std::shared_ptr<AnimationState> operator[](std::string_view name) const { return GetState(name); }
    int32_t GetStateCount() const { return static_cast<int32_t>(states_.size()); }

    // Turns the named state on at full weight and the others off; false when there is none.
    bool Play(std::string_view name);
    // Every state off and rewound.
    void Stop();
    bool isPlaying() const;

private:
    friend class Player;
    // The animation step of every live component.
    static void AdvanceAll(float deltaTime);

    std::vector<std::shared_ptr<AnimationState>> states_;
};

} // namespace Engine
