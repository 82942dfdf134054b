#pragma once
// A running animation of the tweening library: a float driven from one value to another over a
// duration of scaled game time, eased, with a completion action. Tweens advance once per frame
// on the library's own persistent object; a killed tween stops where it is.

#include <functional>
#include <memory>

namespace Motion::Tweening {

enum class Ease { Linear, OutQuad };

class Tween : public std::enable_shared_from_this<Tween> {
public:
    using Setter = std::function<void(float)>;

    Tween() = default;
    Tween(float from, float to, float duration, Setter setter);

    // A new tween from `from` to `to`, running from the next frame. A duration of 0 or less
    // ends at the first step.
    static std::shared_ptr<Tween> To(float from, float to, float duration, Setter setter);

    Tween& SetEase(Ease ease);
    // Called once, after the last value is set; the action may start another tween.
    Tween& OnComplete(std::function<void()> action);
    // Stops the tween; only with `complete` does it jump to its end and call its completion.
    void Kill(bool complete = false);

    bool IsActive() const { return active_; }
    float duration() const { return duration_; }
    Ease ease() const { return ease_; }

    // Advances by `seconds` of game time; the library's driver calls it.
    void Step(float seconds);

private:
    void Complete();

    float from_ = 0;
    float to_ = 0;
    float duration_ = 0;
    float elapsed_ = 0;
    Setter setter_;
    std::function<void()> onComplete_;
    Ease ease_ = Ease::OutQuad;
    bool active_ = false;
};

} // namespace Motion::Tweening
