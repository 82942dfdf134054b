#pragma once
// A button with two labels: the one for its interactable state shows, the other is scaled to
// nothing. With only one label set it is the plain button.

#include "Engine/Transform.h"
#include "Engine/UI/Button.h"

#include <memory>

class Button8Y : public Engine::UI::Button {
public:
    std::weak_ptr<Engine::Transform> m_Interactable1TextTF;
    std::weak_ptr<Engine::Transform> m_Interactable0TextTF;

    bool interactable() const { return Button::interactable(); }
    void SetInteractable(bool value);

    // At run time, after the button's own creation step, both labels are activated and shown by
    // the current state.
    void Awake() override;

private:
    void ShowLabel(bool interactable) const;
};
