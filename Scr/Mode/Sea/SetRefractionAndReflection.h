#pragma once
// On the sea object: renders, once per frame after the frame updates, the scene mirrored in the
// sea's horizontal plane and the scene cut at height 0 into two textures, following the main camera.
// The sea material reads the reflection as "_Reflection" and the highlight as "_Strength".

#include "Engine/Camera.h"
#include "Engine/Material.h"
#include "Engine/MonoBehaviour.h"
#include "Engine/RenderTexture.h"
#include "Engine/Transform.h"
#include "Engine/ValueTypes.h"

#include <cstdint>
#include <memory>

class SetRefractionAndReflection : public Engine::MonoBehaviour {
public:
    void Awake() override;
    void LateUpdate() override;

    void SetUpReflection(bool state);
    // Switching refraction is left to `refractionIsOff`; this does nothing.
    void SetUpRefraction(bool state);
    void SetUpHighlight();

    std::weak_ptr<Engine::Camera> mainCamera;
    std::weak_ptr<Engine::Transform> mainCameraTF;
    std::shared_ptr<Engine::Material> material;
    int32_t renderTexWidth = 512;
    int32_t renderTexHeight = 512;
    std::weak_ptr<Engine::Camera> offscreenCam;
    std::weak_ptr<Engine::Transform> offscreenCamTF;
    std::shared_ptr<Engine::RenderTexture> reflectionTexture;
    std::shared_ptr<Engine::RenderTexture> refractionTexture;
    // Applied to the offscreen camera once, when the component is created.
    Engine::LayerMask renderLayers {-1};
    // True while the reflection pass runs: true means on.
    bool reflectionIsOff = true;
    // True while the refraction pass runs.
    bool refractionIsOff = false;
    bool OffHighlight = true;

    static constexpr const char* kCameraName = "ReflectionRefractionCamera";

private:
    void RenderReflection(Engine::Camera& main, Engine::Camera& offscreen, const Engine::Matrix4x4& view);
    void RenderRefraction(Engine::Camera& main, Engine::Camera& offscreen, const Engine::Matrix4x4& view);
};
