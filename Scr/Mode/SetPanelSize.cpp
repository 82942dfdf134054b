/*
 * Sizes the panel once, at start, working in layout units in which the screen is 640 high.
 */
#include "Scr/Mode/SetPanelSize.h"

#include "Engine/RectTransform.h"
#include "Engine/Screen.h"
#include "Lua/LuaException.h"

namespace {

constexpr float kReferenceWidth = 1136;
constexpr float kReferenceHeight = 640;
// The share of the cut-out insets the panel leaves out.
constexpr float kInsetShare = 0.8f;

} // namespace

void SetPanelSize::Start()
{
    const auto W = static_cast<float>(Engine::Screen::width());
    const auto H = static_cast<float>(Engine::Screen::height());
    const float S = Engine::Screen::safeArea().width;
    // With W 2436, H 1125 and S 2172, the usable width is 2436 - 0.8 * 264 = 2224.8; times 640 /
    // 1125 that is about 1265.7 units, so k is about 1.114.
    const float k = (W - kInsetShare * (W - S)) * kReferenceHeight / H / kReferenceWidth;
    // A narrower result leaves the panel's size untouched.
    if (k <= 1) return;
    auto own = std::dynamic_pointer_cast<Engine::RectTransform>(transform());
    if (!own) throw Lua::LuaException(Lua::kNullReference);
    own->SetSizeWithCurrentAnchors(Engine::RectTransform::Axis::Horizontal, kReferenceWidth * k);
    own->SetSizeWithCurrentAnchors(Engine::RectTransform::Axis::Vertical, kReferenceHeight);
}
