/*
 * Gives a button two labels, one for each interactable state, and switches between them by scale
 * whenever the state is set and once on waking.
 */
#include "Scr/Mode/UI/Button8Y.h"

#include "Engine/Application.h"
#include "Engine/GameObject.h"

namespace {

const Engine::Vector3 kShown {1.0f, 1.0f, 1.0f};
const Engine::Vector3 kHidden {0.0f, 0.0f, 0.0f};

} // namespace

void Button8Y::SetInteractable(bool value)
{
    Button::SetInteractable(value);
    ShowLabel(value);
}

void Button8Y::Awake()
{
    Button::Awake();
    if (!Engine::Application::isPlaying()) return;
    auto on = m_Interactable1TextTF.lock();
    auto off = m_Interactable0TextTF.lock();
    if (!Engine::Alive(on) || !Engine::Alive(off)) return;
    // Both objects are kept active because ShowLabel changes only the scale; an inactive label
    // would stay invisible at full scale.
    for (const auto& label : {on, off})
        if (!label->gameObject()->activeSelf()) label->gameObject()->SetActive(true);
    ShowLabel(interactable());
}

void Button8Y::ShowLabel(bool interactable) const
{
    auto on = m_Interactable1TextTF.lock();
    auto off = m_Interactable0TextTF.lock();
    // If either label is gone, neither is changed.
    if (!Engine::Alive(on) || !Engine::Alive(off)) return;
    on->SetLocalScale(interactable ? kShown : kHidden);
    off->SetLocalScale(interactable ? kHidden : kShown);
}
