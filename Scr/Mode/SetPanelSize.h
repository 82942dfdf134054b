#pragma once
// Widens a full-screen panel on wide screens: at the reference height of 640 it spans the safe
// width plus a fifth of the cut-out insets, when that is wider than 1136.

#include "Engine/MonoBehaviour.h"

class SetPanelSize : public Engine::MonoBehaviour {
public:
    void Start() override;
};
