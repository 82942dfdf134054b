#pragma once
// Reports a reset when authored data invokes its `Rest` by name: (target, Reset). The shell itself
// never calls it.

#include "Scr/Mode/Behaviour/BehaviourScript.h"

class ResetScript : public BehaviourScript {
public:
    std::span<const Engine::Message> Messages() const override;

private:
    void Rest();
};
