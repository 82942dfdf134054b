#include "Scr/Mode/Behaviour/DragScript.h"

#include "Engine/RectTransform.h"

#include <stdexcept>

namespace {

constexpr float kCanvasWidth = 1136;
constexpr float kCanvasHeight = 640;
constexpr const char* kNoRect = "DragScript: the dragged object has no RectTransform";
constexpr const char* kNoEvent = "DragScript.OnDrag: no pointer event";

// Below 0 gives 0, else above the bound gives the bound: an element wider than the canvas has a
// negative bound, and a negative value still ends at 0.
float Clamp(float value, float bound)
{
    if (value < 0) return 0;
    if (value > bound) return bound;
    return value;
}

} // namespace

void DragScript::OnDrag(const std::shared_ptr<Engine::EventSystems::PointerEventData>& eventData)
{
    auto rect = std::dynamic_pointer_cast<Engine::RectTransform>(Target()->transform());
    if (!rect) throw std::runtime_error(kNoRect);
    if (!eventData) throw std::invalid_argument(kNoEvent);
    Engine::Vector3 at = rect->localPosition();
    const Engine::Rect size = rect->rect();
    at.x = Clamp(at.x + eventData->delta.x, kCanvasWidth - size.width);
    at.y = Clamp(at.y + eventData->delta.y, kCanvasHeight - size.height);
    rect->SetLocalPosition(at);
}
