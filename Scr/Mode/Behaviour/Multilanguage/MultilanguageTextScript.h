#pragma once
// Hands its UI text to the scripts for translation when it is created: (nil, Multilanguage, text).

#include "Engine/UI/Text.h"
#include "Scr/Mode/Behaviour/BehaviourScript.h"

#include <memory>

class MultilanguageTextScript : public BehaviourScript {
public:
    std::weak_ptr<Engine::UI::Text> text;

protected:
    void Awake() override;
};
