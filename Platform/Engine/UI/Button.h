#pragma once
// A clickable UI control: a click on an active, enabled button invokes its click event. How it
// shows its states is its transition; `interactable` is whether it takes input.

#include "Engine/Events/EngineEvent.h"
#include "Engine/MonoBehaviour.h"

#include <memory>

namespace Engine::UI {

class Button : public MonoBehaviour {
public:
    class ButtonClickedEvent : public Events::EngineEvent { };
    enum class Transition { None, ColorTint, SpriteSwap, Animation };

    Transition transition = Transition::ColorTint;
    bool interactable() const { return interactable_; }
    void SetInteractable(bool value) { interactable_ = value; }

    const std::shared_ptr<ButtonClickedEvent>& onClick() const { return onClick_; }
    void SetOnClick(std::shared_ptr<ButtonClickedEvent> event) { onClick_ = std::move(event); }

    // Where the engine delivers a pointer click on the button.
    void OnPointerClick();

private:
    std::shared_ptr<ButtonClickedEvent> onClick_ = std::make_shared<ButtonClickedEvent>();
    bool interactable_ = true;
};

} // namespace Engine::UI
