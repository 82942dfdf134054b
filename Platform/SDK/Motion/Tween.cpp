/*
 * Carries tweens from creation to their end. Tween::To hands each new tween to the driver, whose
 * Update steps it every frame and drops it once inactive. A step passes the eased value to the
 * setter, then completes the tween when its time is up. Finishing and killing both clear the same
 * active flag, which the driver reads to decide what to keep.
 */
#include "SDK/Motion/Tween.h"

#include "Engine/GameObject.h"
#include "Engine/Time.h"
#include "SDK/Motion/ShortcutExtensions.h"
#include "SDK/Motion/TweenDriver.h"

#include <algorithm>

namespace Motion::Tweening {

namespace {

// OutQuad starts fast and slows down: t = 0.5 gives 0.5 * 1.5 = 0.75. Both curves map 0 to 0 and 1
// to 1.
float Eased(Ease ease, float t)
{
    return ease == Ease::Linear ? t : t * (2 - t);
}

} // namespace

Tween::Tween(float from, float to, float duration, Setter setter)
    : from_(from)
    , to_(to)
    , duration_(duration)
    , setter_(std::move(setter))
    , active_(true)
{
}

std::shared_ptr<Tween> Tween::To(float from, float to, float duration, Setter setter)
{
    auto tween = std::make_shared<Tween>(from, to, duration, std::move(setter));
    TweenDriver::Add(tween);
    return tween;
}

Tween& Tween::SetEase(Ease ease)
{
    ease_ = ease;
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> action)
{
    onComplete_ = std::move(action);
    return *this;
}

void Tween::Kill(bool complete)
{
    if (!active_) return;
    if (complete) {
        elapsed_ = duration_;
        if (setter_) setter_(to_);
        Complete();
        return;
    }
    active_ = false;
}

void Tween::Step(float seconds)
{
    if (!active_) return;
    // Negative time counts as zero, and elapsed time stops at the duration: at 1.5 of 2 seconds, a
    // step of 1 gives 2, so t is exactly 1.
    elapsed_ = std::min(duration_, elapsed_ + std::max(0.0f, seconds));
    const float t = duration_ > 0 ? elapsed_ / duration_ : 1;
    if (setter_) setter_(from_ + (to_ - from_) * Eased(ease_, t));
    // The setter may have killed the tween, so the flag is read again to keep its completion from
    // running.
    if (t >= 1 && active_) Complete();
}

void Tween::Complete()
{
    active_ = false;
    // The action may start the next tween; this one is over before it runs.
    if (auto action = std::move(onComplete_)) action();
}

void TweenDriver::Add(std::shared_ptr<Tween> tween)
{
    Get()->tweens_.push_back(std::move(tween));
}

size_t TweenDriver::ActiveCount()
{
    auto object = Engine::GameObject::Find(kObjectName);
    auto driver = object ? object->GetComponent<TweenDriver>() : nullptr;
    if (!driver) return 0;
    // Tweens killed since the last Update are still listed, so they are filtered out here.
    return std::count_if(
        driver->tweens_.begin(), driver->tweens_.end(), [](const auto& tween) { return tween->IsActive(); });
}

std::shared_ptr<TweenDriver> TweenDriver::Get()
{
    auto object = Engine::GameObject::Find(kObjectName);
    if (auto driver = object ? object->GetComponent<TweenDriver>() : nullptr) return driver;
    object = Engine::GameObject::Create(kObjectName);
    Engine::Object::DontDestroyOnLoad(object);
    return object->AddComponent<TweenDriver>();
}

void TweenDriver::Update()
{
    // Completions may add tweens: step the ones running now, then keep the live ones.
    auto running = tweens_;
    // Iterating the copy matters because a push_back into tweens_ during the loop could invalidate
    // its iterators.
    for (const auto& tween : running)
        tween->Step(Engine::Time::deltaTime());
    std::erase_if(tweens_, [](const auto& tween) { return !tween->IsActive(); });
}

std::shared_ptr<Tween> DOFillAmount(const std::shared_ptr<Engine::UI::Image>& image, float endValue, float duration)
{
    std::weak_ptr<Engine::UI::Image> target = image;
    // The setter needs the tween before To has returned it, so it captures this cell, filled in
    // below. The pointer inside is weak because a shared one would make the tween own itself
    // through its setter.
    auto self = std::make_shared<std::weak_ptr<Tween>>();
    auto tween = Tween::To(image ? image->fillAmount : 0, endValue, duration, [target, self](float value) {
        auto alive = target.lock();
        if (alive && alive->IsAlive()) {
            alive->fillAmount = value;
        } else if (auto running = self->lock()) {
            running->Kill();
        }
    });
    *self = tween;
    return tween;
}

} // namespace Motion::Tweening
