#pragma once
// A scene component whose one behaviour is to load the login scene when it starts.

#include "Engine/MonoBehaviour.h"

class GUIManager : public Engine::MonoBehaviour {
protected:
    void Start() override;
};
