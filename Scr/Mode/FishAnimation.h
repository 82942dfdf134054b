#pragma once
// Makes one fish wander: after a random wait it picks a point near its spawn point, turns towards
// it and swims there; it respawns when its parent has drifted far from the spawn point.

#include "Engine/MonoBehaviour.h"
#include "Engine/ValueTypes.h"
#include "Scr/Mode/Support/OnceWarning.h"

class FishAnimation : public Engine::MonoBehaviour {
public:
    void SetSpawnPosition(Engine::Vector3 pos);
    // Red debug lines along the outline of the rectangle, in the plane z = 0.
    static void DrawLine(Engine::Rect rect);

    void Start() override;
    void Update() override;

    Engine::Vector3 originPosition {0.0f};
    float moveRange = 5.0f;
    float maxIntervalTime = 1.5f;
    float moveSpeed = 2.5f;
    float rotateSpeed = 5.0f;
    float distance = 0.0f;

private:
    void DrawTarget();
    // Turns towards targetPos and swims on; on arrival it rests again.
    void Swim();

    Engine::Vector3 targetPos {0.0f};
    bool ready = true;
    float timer = 0.0f;
    float angle = 0.0f;
    float intervalTime = 0.0f;
    Engine::Vector3 thresholdRange {300.0f, 0.0f, 300.0f};
    Engine::Vector3 originalDeltaPos {0.0f};
    OnceWarning noParent_;
};
