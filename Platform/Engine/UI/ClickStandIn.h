#pragma once
// The headless player's stand-in for a person at the screen: it clicks the button on its own object
// once, in the first frame in which that button is shown (active, with no zero in its scale along
// the transform chain).

#include "Engine/MonoBehaviour.h"

namespace Engine::UI {

class ClickStandIn : public MonoBehaviour {
public:
    bool clicked() const { return clicked_; }

protected:
    void Update() override;

private:
    bool clicked_ = false;
};

} // namespace Engine::UI
