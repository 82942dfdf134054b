#pragma once
// On a ship: renders, once per frame after the frame updates, the scene mirrored in the ship's
// horizontal plane and the scene cut at height 0 into two small textures of its own, following a
// reference camera set in the scene. The ship material reads them as "_Reflection" and "_Refraction".

#include "Engine/Camera.h"
#include "Engine/Material.h"
#include "Engine/MonoBehaviour.h"
#include "Engine/RenderTexture.h"
#include "Engine/ValueTypes.h"

#include <cstdint>
#include <memory>

class CameraShip : public Engine::MonoBehaviour {
public:
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
    void LateUpdate() override;

    std::weak_ptr<Engine::Camera> renderCamera;
    std::shared_ptr<Engine::Material> material;
    int32_t renderTexWidth = 128;
    int32_t renderTexHeight = 128;
    std::weak_ptr<Engine::Camera> offscreenCam;
    std::shared_ptr<Engine::RenderTexture> reflectionTexture;
    std::shared_ptr<Engine::RenderTexture> refractionTexture;
    // Layer 4 is never drawn.
    Engine::LayerMask renderLayers {-1};
    bool renderReflection = true;
    bool reflectionIsOn = true;
    bool refractionIsOn = true;
    bool isFandCamera = false;
    bool isShow = false;

    static constexpr const char* kCameraName = "ShipReflectionRefractionCamera";
    static constexpr const char* kNoReferenceCamera = "没有找到参照相机";
    static constexpr int32_t kHiddenLayers = 1 << 4;

private:
    void BindTextures();
    void RenderReflection(
        Engine::Camera& reference, Engine::Camera& offscreen, const Engine::Matrix4x4& view, int32_t mask);
    void RenderRefraction(
        Engine::Camera& reference, Engine::Camera& offscreen, const Engine::Matrix4x4& view, int32_t mask);
};
