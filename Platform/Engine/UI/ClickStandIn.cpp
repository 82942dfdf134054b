/*
 * Each update retries the checks until all pass, then clicks through the button's own handler.
 */
#include "Engine/UI/ClickStandIn.h"

#include "Engine/Transform.h"
#include "Engine/UI/Button.h"

namespace Engine::UI {

void ClickStandIn::Update()
{
    if (clicked_) return;
    auto button = GetComponent<Button>();
    if (!button || !button->isActiveAndEnabled()) return;
    const Vector3 scale = transform()->lossyScale();
    if (scale.x == 0 || scale.y == 0 || scale.z == 0) return;
    // Set before the click, so a listener that throws cannot lead to a second one.
    clicked_ = true;
    button->OnPointerClick();
}

} // namespace Engine::UI
