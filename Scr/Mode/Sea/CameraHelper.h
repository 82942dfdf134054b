#pragma once
// Plane and matrix operations of the mirrored views: a clip plane in a camera's space, the
// oblique near-plane projection and the reflection across a plane.

#include "Engine/ValueTypes.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Engine {
class Camera;
class RenderTexture;
class Transform;
} // namespace Engine

class CameraHelper {
public:
    static float sgn(float a);
    // The plane through pos (moved a little along the normal) with that normal, in the camera's
    // space, facing sideSign; a normal that vanishes in camera space gives (0, 0, 0, 0).
    static Engine::Vector4 CameraSpacePlane(
        const Engine::Camera& cam, Engine::Vector3 pos, Engine::Vector3 normal, float sideSign);
    // Replaces the projection's near plane by the camera-space clipPlane; a plane that fixes no
    // near plane (degenerate, or not finite) leaves the projection as it is.
    static void CalculateObliqueMatrix(Engine::Matrix4x4& projection, Engine::Vector4 clipPlane);
    static void CalculateReflectionMatrix(Engine::Matrix4x4& reflectionMat, Engine::Vector4 plane);
    // The reflection across the horizontal plane at height y.
    static Engine::Matrix4x4 HorizontalReflection(float y);

    // What the mirrored views share: their targets (no depth buffer, clamped, power of two) and
    // their cameras (a disabled child camera that clears to a colour behind everything else).
    static std::shared_ptr<Engine::RenderTexture> CreateTarget(int32_t width, int32_t height);
    static std::shared_ptr<Engine::Camera> CreateOffscreenCamera(
        const std::shared_ptr<Engine::Transform>& parent, std::string name);
    // Renders the offscreen camera once as the reference camera's view mirrored across the height
    // y, cut at that height, with face culling inverted for the mirrored winding.
    static void RenderMirrored(
        const Engine::Camera& reference, Engine::Camera& offscreen, const Engine::Matrix4x4& view, float y);
    // Renders the offscreen camera once from the reference camera's place, cut below height 0,
    // and gives it back the reference projection.
    static void RenderCut(const Engine::Camera& reference, Engine::Camera& offscreen, const Engine::Matrix4x4& view);

    static constexpr float kClipPlaneOffset = 0.02f;
};
