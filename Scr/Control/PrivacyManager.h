#pragma once
// The privacy scene's host: it sizes the canvas, caps the frame rate, asks for consent to the
// privacy policy while it is still needed, and once consent exists starts the channel SDK and
// moves on to the login scene.

#include "Engine/GameObject.h"
#include "Engine/MonoBehaviour.h"
#include "Engine/UI/CanvasScaler.h"

#include <memory>
#include <string>

class PrivacyManager : public Engine::MonoBehaviour {
public:
    // The consent panel, with the consent and decline buttons.
    std::weak_ptr<Engine::GameObject> privacyPanel;
    std::weak_ptr<Engine::UI::CanvasScaler> mCanvasScaler;

    static constexpr const char* kMarkerName = "Privacy.file";
    static constexpr int32_t kFrameRate = 30;

    // The consent button: records consent, then leaves as the opening step does. A marker that
    // cannot be written fails here, before anything starts, so the button can be pressed again.
    void IntoGame();
    // The decline button.
    void CloseGame();
    void MatchSize();

    // The consent marker in the persistent data folder; only its existence counts.
    static std::string MarkerPath();

protected:
    void Awake() override;
    void Start() override;

private:
    // Set once the scene change is under way; later presses do nothing.
    bool leaving_ = false;
};
