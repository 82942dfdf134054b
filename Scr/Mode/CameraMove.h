#pragma once
// The touch-driven orbit camera of the sea view: every frame it places its object on a sphere
// around the target, one finger turning the view and two fingers zooming the main camera. It
// also feeds the pitch to the water material, whose light direction follows the view.

#include "Engine/Material.h"
#include "Engine/MonoBehaviour.h"
#include "Engine/Transform.h"
#include "Engine/ValueTypes.h"
#include "Scr/Mode/Support/OnceWarning.h"

#include <cstdint>
#include <memory>

class CameraMove : public Engine::MonoBehaviour {
public:
    CameraMove();

    // Input handling on or off; the camera is placed every frame either way.
    void SetEnable(bool value);
    // Places the camera now from x, y, fieldOfView and distance, while the target is live.
    void UpdateCamera();

    // angle ± 360 once when beyond a full turn either way, then held to [min, max].
    static float ClampAngle(float angle, float min, float max);

    void Update() override;

    std::weak_ptr<Engine::Transform> target;
    float distance = 300.0f;
    float fieldOfView = 40.0f;
    float ChangeFieldOfView = 0.1f;
    float MinFieldOfView = 20.0f;
    float MaxFieldOfView = 50.0f;
    float xSpeed = 250.0f;
    float ySpeed = 120.0f;
    float yMinLimit = 20.0f;
    float yMaxLimit = 85.0f;
    float x = 0.0f;
    float y = 0.0f;
    // Receives "_LightDirOffset" at each placement.
    std::weak_ptr<Engine::Material> waterMaterial;

private:
    // The fingers moved further apart than they were.
    bool isEnlarge(Engine::Vector2 oP1, Engine::Vector2 oP2, Engine::Vector2 nP1, Engine::Vector2 nP2) const;
    // One frame of touch input; false when the pointer is over the UI and the frame ends here.
    bool HandleInput();

    Engine::Vector2 oldPosition1 {0.0f};
    Engine::Vector2 oldPosition2 {0.0f};
    int32_t propertyIdByLDO = 0;
    bool mLock = false;
    bool mEnable = true;
    OnceWarning noMainCamera_;
    OnceWarning noWaterMaterial_;
};
