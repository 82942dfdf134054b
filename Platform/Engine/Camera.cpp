/*
 * Computes a camera's matrices and carries out its rendering, which here means recording a pass
 * and clearing a texture. Values set explicitly win over those derived from the transform, the
 * lens settings and the target. RenderEnabled gathers and orders the active cameras and calls
 * Render on each; Render records the pass first and then hands the image through the object's
 * effects.
 */
#include "Engine/Camera.h"

#include "Engine/GL.h"
#include "Engine/GameObject.h"
#include "Engine/Graphics.h"
#include "Engine/Guarded.h"
#include "Engine/ImageEffect.h"
#include "Engine/MonoBehaviour.h"
#include "Engine/RenderTexture.h"
#include "Engine/Screen.h"
#include "Engine/World.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>

namespace Engine {

namespace {

constexpr const char* kMainCameraTag = "MainCamera";

} // namespace

std::shared_ptr<Camera> Camera::main()
{
    for (const auto& object : GameObject::FindGameObjectsWithTag(kMainCameraTag)) {
        for (const auto& camera : object->GetComponents<Camera>()) {
            if (camera->isActiveAndEnabled()) return camera;
        }
    }
    return nullptr;
}

float Camera::aspect() const
{
    if (aspect_) return *aspect_;
    const int32_t w = targetTexture_ ? targetTexture_->width() : Screen::width();
    const int32_t h = targetTexture_ ? targetTexture_->height() : Screen::height();
    // A height of 0 gives 1 instead of a division by zero; 1920 by 1080 gives about 1.78.
    return h > 0 ? static_cast<float>(w) / static_cast<float>(h) : 1.0f;
}

Matrix4x4 Camera::worldToCameraMatrix() const
{
    if (worldToCamera_) return *worldToCamera_;
    const auto t = transform();
    if (!t) return Matrix4x4(1.0f);
    // Camera space is right-handed: the view direction, world +z of the transform, becomes −z.
    const Matrix4x4 cameraToWorld = glm::translate(Matrix4x4(1.0f), t->position()) * glm::mat4_cast(t->rotation());
    // The inverse takes world space to the transform's space, then z is negated: for an unrotated
    // camera at the origin, the point (0, 0, 5) in front of it becomes (0, 0, −5).
    return glm::scale(Matrix4x4(1.0f), Vector3(1.0f, 1.0f, -1.0f)) * glm::inverse(cameraToWorld);
}

Matrix4x4 Camera::projectionMatrix() const
{
    if (projection_) return *projection_;
    return glm::perspective(glm::radians(fieldOfView_), aspect(), nearClipPlane_, farClipPlane_);
}

void Camera::Render()
{
    const auto object = gameObject();
    std::vector<std::shared_ptr<MonoBehaviour>> effects;
    if (object) {
        for (const auto& behaviour : object->GetComponents<MonoBehaviour>()) {
            // ImageEffect is a separate interface that a behaviour may also implement, hence the
            // run-time cast. The list holds shared pointers, so an effect object stays allocated
            // even if an earlier effect removes it.
            if (behaviour->isActiveAndEnabled() && dynamic_cast<ImageEffect*>(behaviour.get()))
                effects.push_back(behaviour);
        }
    }
    // With image effects the camera draws into a texture of its own and the effects take it on.
    std::shared_ptr<RenderTexture> drawn = targetTexture_;
    if (!effects.empty()) {
        const int32_t w = targetTexture_ ? targetTexture_->width() : Screen::width();
        const int32_t h = targetTexture_ ? targetTexture_->height() : Screen::height();
        drawn = RenderTexture::GetTemporary(w, h, 24);
    }

    RenderPass pass;
    pass.camera = Self<Camera>();
    pass.cameraName = name();
    if (const auto t = transform()) pass.position = t->position();
    pass.worldToCamera = worldToCameraMatrix();
    pass.projection = projectionMatrix();
    pass.cullingMask = cullingMask_;
    // The pass names the camera's final target, even when the image first goes to a temporary
    // texture.
    pass.target = targetTexture_;
    pass.invertCulling = GL::invertCulling();
    pass.background = backgroundColor_;
    Graphics::RecordPass(std::move(pass));
    // `drawn` is null when the camera draws straight to the screen; then there is no texture to
    // clear.
    if (drawn && clearFlags_ == CameraClearFlags::SolidColor) drawn->Clear(backgroundColor_);

    // Each effect reads the previous image and writes the next one. With two effects, the first
    // goes from the camera's temporary texture to a second one, and the last goes from there to
    // `targetTexture_`, which is null for the screen.
    for (size_t i = 0; i < effects.size(); ++i) {
        const bool last = i + 1 == effects.size();
        auto next = last ? targetTexture_ : RenderTexture::GetTemporary(drawn->width(), drawn->height(), 0);
        Guarded([&] { dynamic_cast<ImageEffect&>(*effects[i]).OnRenderImage(drawn, next); });
        drawn = std::move(next);
    }
}

void Camera::RenderEnabled()
{
    // Collected before anything renders, so effects that add or remove objects do not disturb the
    // walk over the world.
    std::vector<std::shared_ptr<Camera>> cameras;
    for (const auto& object : World::GameObjects()) {
        for (auto& camera : object->GetComponents<Camera>()) {
            if (camera->isActiveAndEnabled()) cameras.push_back(std::move(camera));
        }
    }
    // The stable sort keeps cameras of equal depth in the order they were found.
    std::stable_sort(
        cameras.begin(), cameras.end(), [](const auto& a, const auto& b) { return a->depth_ < b->depth_; });
    for (const auto& camera : cameras) {
        // An effect of an earlier camera may have destroyed this one.
        if (camera->IsAlive()) camera->Render();
    }
}

} // namespace Engine
