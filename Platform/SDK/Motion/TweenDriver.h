#pragma once
// The tweening library's persistent object: it advances every running tween once per frame by
// the frame's game time. It is made on first use and survives scene loads.

#include "Engine/MonoBehaviour.h"
#include "SDK/Motion/Tween.h"

#include <memory>
#include <vector>

namespace Motion::Tweening {

class TweenDriver : public Engine::MonoBehaviour {
public:
    static constexpr const char* kObjectName = "[Tweens]";

    // Hands a tween to the driver, making the driver when there is none.
    static void Add(std::shared_ptr<Tween> tween);
    // The tweens still running.
    static size_t ActiveCount();

protected:
    void Update() override;

private:
    static std::shared_ptr<TweenDriver> Get();

    std::vector<std::shared_ptr<Tween>> tweens_;
};

} // namespace Motion::Tweening
