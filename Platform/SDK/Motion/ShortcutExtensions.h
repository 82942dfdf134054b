#pragma once
// The tweening library's shortcuts on engine components.

#include "Engine/UI/Image.h"
#include "SDK/Motion/Tween.h"

#include <memory>

namespace Motion::Tweening {

// Animates the image's fill amount from its present value to `endValue`; the tween stops on its
// own once the image is gone.
std::shared_ptr<Tween> DOFillAmount(const std::shared_ptr<Engine::UI::Image>& image, float endValue, float duration);

} // namespace Motion::Tweening
