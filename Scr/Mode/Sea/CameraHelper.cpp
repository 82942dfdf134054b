/*
 * Builds the matrices of the mirrored and the cut view and renders each through an offscreen
 * camera. Both render methods set that camera's view matrix first, because CameraSpacePlane reads
 * it back to place the clip plane, then bend a copy of the reference projection and render once.
 * The reference camera is only read.
 */
#include "Scr/Mode/Sea/CameraHelper.h"

#include "Engine/Camera.h"
#include "Engine/GL.h"
#include "Engine/GameObject.h"
#include "Engine/RenderTexture.h"

#include <glm/geometric.hpp>
#include <glm/matrix.hpp>

#include <cmath>

float CameraHelper::sgn(float a)
{
    if (a > 0.0f) return 1.0f;
    if (a < 0.0f) return -1.0f;
    return 0.0f;
}

Engine::Vector4 CameraHelper::CameraSpacePlane(
    const Engine::Camera& cam, Engine::Vector3 pos, Engine::Vector3 normal, float sideSign)
{
    // The shift follows the normal as passed in, before sideSign applies: an upward normal at
    // height 3 puts the plane at 3.02 for either sign.
    const Engine::Vector3 offsetPos = pos + normal * kClipPlaneOffset;
    const Engine::Matrix4x4 m = cam.worldToCameraMatrix();
    const Engine::Vector3 cpos = Engine::Vector3(m * Engine::Vector4(offsetPos, 1.0f));
    // A fourth component of 0 leaves the translation out, as a direction needs.
    const Engine::Vector3 cnormal = Engine::Vector3(m * Engine::Vector4(normal, 0.0f));
    const float length = glm::length(cnormal);
    const Engine::Vector3 n = (length > 1e-5f ? cnormal / length : Engine::Vector3(0.0f)) * sideSign;
    // The fourth component makes the plane's equation 0 on the plane and positive on the side n
    // faces: with n (0, 1, 0) and cpos (0, -5, 0) it is 5, so a point at height -4 gives 1.
    return {n.x, n.y, n.z, -glm::dot(cpos, n)};
}

void CameraHelper::CalculateObliqueMatrix(Engine::Matrix4x4& projection, Engine::Vector4 clipPlane)
{
    // The far corner of the view volume on the side the plane faces, taken back to camera space.
    const Engine::Vector4 q =
        glm::inverse(projection) * Engine::Vector4(sgn(clipPlane.x), sgn(clipPlane.y), 1.0f, 1.0f);
    const float along = glm::dot(clipPlane, q);
    // An all-zero plane ends here with 0, before the division.
    if (along == 0.0f || !std::isfinite(along)) return;
    // The scale makes the plane's product with q equal 2. Less the fourth row, which gives 1 at q,
    // the new depth there is 1, so the far plane still passes through that corner.
    const Engine::Vector4 c = clipPlane * (2.0f / along);
    if (!std::isfinite(c.x) || !std::isfinite(c.y) || !std::isfinite(c.z) || !std::isfinite(c.w)) return;
    // glm indexes [column][row]: the third row takes the plane less the fourth row.
    for (int column = 0; column < 4; ++column)
        projection[column][2] = c[column] - projection[column][3];
}

void CameraHelper::CalculateReflectionMatrix(Engine::Matrix4x4& reflectionMat, Engine::Vector4 plane)
{
    // Holds for a normal of length 1. The plane (0, 1, 0, -3) gives the second row (0, -1, 0, 6),
    // the same as HorizontalReflection(3).
    const float a = plane.x, b = plane.y, c = plane.z, d = plane.w;
    // Rows as written; glm takes columns.
    reflectionMat = glm::transpose(Engine::Matrix4x4(1 - 2 * a * a, -2 * a * b, -2 * a * c, -2 * a * d, //
        -2 * a * b, 1 - 2 * b * b, -2 * b * c, -2 * b * d, //
        -2 * a * c, -2 * b * c, 1 - 2 * c * c, -2 * c * d, //
        0, 0, 0, 1));
}

Engine::Matrix4x4 CameraHelper::HorizontalReflection(float y)
{
    Engine::Matrix4x4 r(1.0f);
    r[1][1] = -1.0f;
    // Column 3 is the translation: with y = 3 a point at height 5 goes to -5 + 6 = 1.
    r[3][1] = 2.0f * y;
    return r;
}

std::shared_ptr<Engine::RenderTexture> CameraHelper::CreateTarget(int32_t width, int32_t height)
{
    auto texture = Engine::RenderTexture::Create(width, height, 0);
    texture->SetWrapMode(Engine::TextureWrapMode::Clamp);
    texture->SetIsPowerOfTwo(true);
    return texture;
}

std::shared_ptr<Engine::Camera> CameraHelper::CreateOffscreenCamera(
    const std::shared_ptr<Engine::Transform>& parent, std::string name)
{
    auto object = Engine::GameObject::Create(std::move(name));
    object->transform()->SetParent(parent, false);
    auto camera = object->AddComponent<Engine::Camera>();
    camera->SetEnabled(false);
    camera->SetClearFlags(Engine::CameraClearFlags::SolidColor);
    camera->SetDepth(-1);
    return camera;
}

void CameraHelper::RenderMirrored(
    const Engine::Camera& reference, Engine::Camera& offscreen, const Engine::Matrix4x4& view, float y)
{
    // The right-hand factor applies first, so the world is mirrored before it is viewed.
    offscreen.SetWorldToCameraMatrix(view * HorizontalReflection(y));
    Engine::GL::SetInvertCulling(true);
    const Engine::Vector4 plane = CameraSpacePlane(offscreen, {0.0f, y, 0.0f}, {0.0f, 1.0f, 0.0f}, 1.0f);
    Engine::Matrix4x4 projection = reference.projectionMatrix();
    CalculateObliqueMatrix(projection, plane);
    offscreen.SetProjectionMatrix(projection);
    offscreen.Render();
    // The switch is global, so it must go back before another camera renders.
    Engine::GL::SetInvertCulling(false);
}

void CameraHelper::RenderCut(const Engine::Camera& reference, Engine::Camera& offscreen, const Engine::Matrix4x4& view)
{
    const Engine::Matrix4x4 original = reference.projectionMatrix();
    const auto from = reference.transform();
    const auto to = offscreen.transform();
    if (from && to) {
        to->SetPosition(from->position());
        to->SetRotation(from->rotation());
    }
    offscreen.SetWorldToCameraMatrix(view);
    Engine::Matrix4x4 projection = original;
    // The sign of -1 keeps the side below the plane, which the offset puts at 0.02.
    CalculateObliqueMatrix(projection, CameraSpacePlane(offscreen, {0.0f, 0.0f, 0.0f}, {0.0f, 1.0f, 0.0f}, -1.0f));
    offscreen.SetProjectionMatrix(projection);
    offscreen.Render();
    offscreen.SetProjectionMatrix(original);
}
