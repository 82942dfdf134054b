/*
 * Drives one offscreen camera through up to two passes per frame. Awake creates the textures, the
 * camera and the link to the main camera, and LateUpdate reads the main camera's view once and
 * gives it to both passes. The passes share the camera, so each sets its own target before
 * rendering. The SetUp methods switch effects at run time by changing flags and material values.
 */
#include "Scr/Mode/Sea/SetRefractionAndReflection.h"

#include "Engine/GameObject.h"
#include "Engine/MeshRenderer.h"
#include "Scr/Mode/Sea/CameraHelper.h"

namespace {

constexpr float kHighlightOn = 10.0f;
constexpr float kHighlightOff = 0.4f;

} // namespace

void SetRefractionAndReflection::Awake()
{
    // A texture assigned beforehand is kept; only a missing one is created at the configured size.
    if (!reflectionTexture) reflectionTexture = CameraHelper::CreateTarget(renderTexWidth, renderTexHeight);
    if (!refractionTexture) refractionTexture = CameraHelper::CreateTarget(renderTexWidth, renderTexHeight);
    if (const auto renderer = GetComponent<Engine::MeshRenderer>()) material = renderer->material();
    if (material) material->SetTexture("_Reflection", reflectionTexture);

    const auto camera = CameraHelper::CreateOffscreenCamera(transform(), kCameraName);
    camera->SetCullingMask(renderLayers.value);
    camera->SetBackgroundColor({1.0f, 1.0f, 1.0f, 1.0f});
    offscreenCam = camera;
    offscreenCamTF = camera->transform();

    // The main camera is looked up only here. If there is none yet, mainCamera stays empty and
    // LateUpdate does nothing.
    if (const auto main = Engine::Camera::main()) {
        mainCamera = main;
        mainCameraTF = main->transform();
        camera->SetFieldOfView(main->fieldOfView());
        // The depth flag is added with OR so that modes already set on the main camera survive.
        main->SetDepthTextureMode(static_cast<Engine::DepthTextureMode>(
            static_cast<int32_t>(main->depthTextureMode()) | static_cast<int32_t>(Engine::DepthTextureMode::Depth)));
    }
    camera->SetTargetTexture(reflectionTexture);
}

void SetRefractionAndReflection::LateUpdate()
{
    const auto main = mainCamera.lock();
    const auto offscreen = offscreenCam.lock();
    if (!Engine::Alive(main) || !Engine::Alive(offscreen)) return;
    const Engine::Matrix4x4 view = main->worldToCameraMatrix();
    if (reflectionIsOff) RenderReflection(*main, *offscreen, view);
    if (refractionIsOff) RenderRefraction(*main, *offscreen, view);
}

void SetRefractionAndReflection::RenderReflection(
    Engine::Camera& main, Engine::Camera& offscreen, const Engine::Matrix4x4& view)
{
    // A script may have taken the texture away; there is nothing to render into then.
    if (!reflectionTexture) return;
    const float y = transform()->position().y;
    const Engine::Matrix4x4 mirror = CameraHelper::HorizontalReflection(y);
    const auto from = main.transform();
    const auto to = offscreen.transform();
    // The camera position is mirrored in the plane at this object's height: with the plane at 2, a
    // camera at height 30 goes to 2 * 2 - 30 = -26.
    to->SetPosition(Engine::Vector3(mirror * Engine::Vector4(from->position(), 1.0f)));
    to->SetEulerAngles(from->eulerAngles());
    offscreen.SetAspect(main.aspect());
    offscreen.SetTargetTexture(reflectionTexture);
    CameraHelper::RenderMirrored(main, offscreen, view, y);
}

void SetRefractionAndReflection::RenderRefraction(
    Engine::Camera& main, Engine::Camera& offscreen, const Engine::Matrix4x4& view)
{
    if (!refractionTexture) return;
    offscreen.SetTargetTexture(refractionTexture);
    CameraHelper::RenderCut(main, offscreen, view);
}

void SetRefractionAndReflection::SetUpReflection(bool state)
{
    reflectionIsOff = state;
    if (material) material->SetTexture("_Reflection", state ? reflectionTexture : nullptr);
    // Switching off also releases the camera's target. The next reflection pass sets it again, and
    // a refraction pass sets its own.
    if (const auto offscreen = offscreenCam.lock()) offscreen->SetTargetTexture(state ? reflectionTexture : nullptr);
}

void SetRefractionAndReflection::SetUpRefraction(bool /*state*/) { }

void SetRefractionAndReflection::SetUpHighlight()
{
    // OffHighlight starts as true, so the first call sets the strength to 10, the second to 0.4,
    // and so on in turn.
    if (material) material->SetFloat("_Strength", OffHighlight ? kHighlightOn : kHighlightOff);
    OffHighlight = !OffHighlight;
}
