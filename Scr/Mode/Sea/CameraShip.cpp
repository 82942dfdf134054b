/*
 * Draws a reflection and a refraction view of the reference camera into two textures each frame,
 * both through one offscreen camera, and binds the textures to the object's material. OnEnable
 * fetches the material and Start makes the textures and the camera; LateUpdate draws only while
 * the flags that these two set are on. OnDisable unbinds the textures but keeps them, so enabling
 * the component again can bind them without another Start.
 */
#include "Scr/Mode/Sea/CameraShip.h"

#include "Engine/Debug.h"
#include "Engine/GameObject.h"
#include "Engine/MeshRenderer.h"
#include "Scr/Mode/Sea/CameraHelper.h"

void CameraShip::OnEnable()
{
    if (const auto renderer = GetComponent<Engine::MeshRenderer>()) material = renderer->material();
    isShow = true;
    BindTextures();
}

void CameraShip::Start()
{
    const auto reference = renderCamera.lock();
    if (!Engine::Alive(reference)) {
        Engine::Debug::LogError(kNoReferenceCamera);
        return;
    }
    // Adds the depth flag to the modes already on the camera instead of replacing them.
    reference->SetDepthTextureMode(static_cast<Engine::DepthTextureMode>(
        static_cast<int32_t>(reference->depthTextureMode()) | static_cast<int32_t>(Engine::DepthTextureMode::Depth)));
    isFandCamera = true;
    if (renderReflection) {
        reflectionTexture = CameraHelper::CreateTarget(renderTexWidth, renderTexHeight);
        refractionTexture = CameraHelper::CreateTarget(renderTexWidth, renderTexHeight);
        // The first OnEnable ran before Start, when these textures had not been made, so they are
        // bound again here.
        BindTextures();
    }
    offscreenCam = CameraHelper::CreateOffscreenCamera(transform(), kCameraName);
}

void CameraShip::OnDisable()
{
    isShow = false;
    if (!material) return;
    material->SetTexture("_Reflection", nullptr);
    material->SetTexture("_Refraction", nullptr);
}

void CameraShip::BindTextures()
{
    if (!material) return;
    material->SetTexture("_Reflection", reflectionTexture);
    material->SetTexture("_Refraction", refractionTexture);
}

void CameraShip::LateUpdate()
{
    if (!isShow || !isFandCamera) return;
    const auto reference = renderCamera.lock();
    const auto offscreen = offscreenCam.lock();
    if (!Engine::Alive(reference) || !Engine::Alive(offscreen)) return;
    // Read once, so both passes work from the same view.
    const Engine::Matrix4x4 view = reference->worldToCameraMatrix();
    // Clears the hidden layers' bits: layers 1011 with 0010 hidden leave 1001.
    const int32_t mask = renderLayers.value & ~kHiddenLayers;
    if (reflectionIsOn) RenderReflection(*reference, *offscreen, view, mask);
    if (refractionIsOn) RenderRefraction(*reference, *offscreen, view, mask);
    // The passes share the camera, so neither texture stays attached to it between frames.
    offscreen->SetTargetTexture(nullptr);
}

void CameraShip::RenderReflection(
    Engine::Camera& reference, Engine::Camera& offscreen, const Engine::Matrix4x4& view, int32_t mask)
{
    // Without its texture (none is made while renderReflection is off) the pass has no target.
    if (!reflectionTexture) return;
    // The refraction pass sets no background of its own, so this white stays in force for it too.
    offscreen.SetBackgroundColor({1.0f, 1.0f, 1.0f, 1.0f});
    const float y = transform()->position().y;
    const Engine::Matrix4x4 mirror = CameraHelper::HorizontalReflection(y);
    const auto from = reference.transform();
    const auto to = offscreen.transform();
    // With the object at height 2, a reference camera at height 10 puts the offscreen one at -10 +
    // 4 = -6.
    to->SetPosition(Engine::Vector3(mirror * Engine::Vector4(from->position(), 1.0f)));
    to->SetRotation(from->rotation());
    // If renderReflection is turned off after Start, the empty mask draws no objects and the pass
    // only clears the texture to white.
    offscreen.SetCullingMask(renderReflection ? mask : 0);
    offscreen.SetTargetTexture(reflectionTexture);
    offscreen.SetFieldOfView(reference.fieldOfView());
    offscreen.SetAspect(reference.aspect());
    CameraHelper::RenderMirrored(reference, offscreen, view, y);
}

void CameraShip::RenderRefraction(
    Engine::Camera& reference, Engine::Camera& offscreen, const Engine::Matrix4x4& view, int32_t mask)
{
    // Start makes both textures under renderReflection, so without that flag there is no
    // refraction target either.
    if (!refractionTexture) return;
    offscreen.SetCullingMask(mask);
    offscreen.SetTargetTexture(refractionTexture);
    CameraHelper::RenderCut(reference, offscreen, view);
}
