#include "Engine/UI/Button.h"

namespace Engine::UI {

void Button::OnPointerClick()
{
    if (!isActiveAndEnabled() || !onClick_) return;
    // The event may be replaced by a listener; keep this one alive for the whole run.
    auto event = onClick_;
    event->Invoke();
}

} // namespace Engine::UI
