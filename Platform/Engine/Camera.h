#pragma once
// A camera component.
//
// Camera space looks along −z with y up (the transform's forward is +z), and projections map to
// clip space with depth −1 at the near plane. A camera renders on its own at the rendering step
// while it is enabled, or on request through Render even while disabled; either records a pass.

#include "Engine/Behaviour.h"
#include "Engine/Delegate.h"
#include "Engine/ValueTypes.h"

#include <cstdint>
#include <memory>
#include <optional>

namespace Engine {

class RenderTexture;

enum class CameraClearFlags : int32_t { Skybox = 1, SolidColor = 2, Depth = 3, Nothing = 4 };
enum class DepthTextureMode : int32_t { None = 0, Depth = 1, DepthNormals = 2, MotionVectors = 4 };

class Camera : public Behaviour {
public:
    // Called for each camera around its rendering.
    using CameraCallback = Delegate<"Engine.Camera.CameraCallback", void(Camera*)>;

    // The first active and enabled camera on an object tagged "MainCamera", or none.
    static std::shared_ptr<Camera> main();

    // Vertical, in degrees.
    float fieldOfView() const { return fieldOfView_; }
    void SetFieldOfView(float degrees) { fieldOfView_ = degrees; }
    // Width over height of the target (the screen when none) unless set.
    float aspect() const;
    void SetAspect(float aspect) { aspect_ = aspect; }
    void ResetAspect() { aspect_.reset(); }
    float nearClipPlane() const { return nearClipPlane_; }
    void SetNearClipPlane(float distance) { nearClipPlane_ = distance; }
    float farClipPlane() const { return farClipPlane_; }
    void SetFarClipPlane(float distance) { farClipPlane_ = distance; }
    float depth() const { return depth_; }
    void SetDepth(float depth) { depth_ = depth; }
    CameraClearFlags clearFlags() const { return clearFlags_; }
    void SetClearFlags(CameraClearFlags flags) { clearFlags_ = flags; }
    Color backgroundColor() const { return backgroundColor_; }
    void SetBackgroundColor(Color color) { backgroundColor_ = color; }
    int32_t cullingMask() const { return cullingMask_; }
    void SetCullingMask(int32_t mask) { cullingMask_ = mask; }
    DepthTextureMode depthTextureMode() const { return depthTextureMode_; }
    void SetDepthTextureMode(DepthTextureMode mode) { depthTextureMode_ = mode; }
    const std::shared_ptr<RenderTexture>& targetTexture() const { return targetTexture_; }
    void SetTargetTexture(std::shared_ptr<RenderTexture> texture) { targetTexture_ = std::move(texture); }

    // From the transform (rotation and position, no scale) unless set explicitly.
    Matrix4x4 worldToCameraMatrix() const;
    void SetWorldToCameraMatrix(const Matrix4x4& matrix) { worldToCamera_ = matrix; }
    void ResetWorldToCameraMatrix() { worldToCamera_.reset(); }
    // A perspective projection of the field of view, aspect and clip planes unless set explicitly.
    Matrix4x4 projectionMatrix() const;
    void SetProjectionMatrix(const Matrix4x4& matrix) { projection_ = matrix; }
    void ResetProjectionMatrix() { projection_.reset(); }

    // Renders once now into the target, then through the object's image effects.
    void Render();
    // The rendering step: every enabled camera, lowest depth first.
    static void RenderEnabled();

private:
    float fieldOfView_ = 60.0f;
    std::optional<float> aspect_;
    float nearClipPlane_ = 0.3f;
    float farClipPlane_ = 1000.0f;
    float depth_ = 0.0f;
    CameraClearFlags clearFlags_ = CameraClearFlags::Skybox;
    Color backgroundColor_ {0.19f, 0.3f, 0.47f, 0.0f};
    int32_t cullingMask_ = -1;
    DepthTextureMode depthTextureMode_ = DepthTextureMode::None;
    std::shared_ptr<RenderTexture> targetTexture_;
    std::optional<Matrix4x4> worldToCamera_;
    std::optional<Matrix4x4> projection_;
};

} // namespace Engine
