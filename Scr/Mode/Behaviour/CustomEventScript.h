#pragma once
// Sends authored event codes at five moments of its life: (nil, code, its own scene object), for
// each moment whose code is not 0. The codes are copied once, when it is created.

#include "Scr/Mode/Behaviour/BehaviourScript.h"

#include <array>
#include <cstdint>

class CustomEventScript : public BehaviourScript {
public:
    enum class MonoEvent : int32_t { Awake = 0, Start = 1, OnEnable = 2, OnDisable = 3, OnDestroy = 4 };

    int32_t onAwake = 0;
    int32_t onStart = 0;
    int32_t onEnable = 0;
    int32_t onDisable = 0;
    int32_t onDestroy = 0;

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Handle(MonoEvent moment);

    std::array<int32_t, 5> eventSets {};
};
