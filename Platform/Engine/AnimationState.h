#pragma once
// One named clip of a legacy animation and how it plays: its time, speed, weight and whether it
// is on. The stand-in samples nothing; the state's numbers are all there is.

#include <string>

namespace Engine {

class AnimationState {
public:
    AnimationState(std::string name, float length)
        : name_(std::move(name))
        , length_(length)
    {
    }

    const std::string& name() const { return name_; }
    // Seconds.
    float length() const { return length_; }

    float time() const { return time_; }
    void SetTime(float seconds) { time_ = seconds; }
    // time / length; 0 for a clip of no length.
    float normalizedTime() const { return length_ > 0.0f ? time_ / length_ : 0.0f; }
    void SetNormalizedTime(float value) { time_ = value * length_; }
    float speed() const { return speed_; }
    void SetSpeed(float value) { speed_ = value; }
    bool enabled() const { return enabled_; }
    void SetEnabled(bool value) { enabled_ = value; }
    float weight() const { return weight_; }
    void SetWeight(float value) { weight_ = value; }

private:
    std::string name_;
    float length_;
    float time_ = 0.0f;
    float speed_ = 1.0f;
    bool enabled_ = false;
    float weight_ = 0.0f;
};

} // namespace Engine
