#include "Scr/Mode/CameraMove.h"

#include "Engine/Camera.h"
#include "Engine/Input.h"
#include "Engine/Quat.h"
#include "Engine/Shader.h"
#include "Scr/Mode/GameUtil.h"

#include <algorithm>

#include <glm/geometric.hpp>

namespace {

constexpr const char* kLightDirOffset = "_LightDirOffset";
constexpr const char* kNoMainCamera = "CameraMove: no main camera; the field of view is not applied";
constexpr const char* kNoWaterMaterial = "CameraMove: no water material; its light direction is not set";
// The drag speeds are per this much of an axis unit.
constexpr float kDragScale = 0.02f;

bool PointerOverUI()
{
    const Engine::Vector3 at = Engine::Input::mousePosition();
    return GameUtil::IsPointerOverUIObject({at.x, at.y});
}

} // namespace

CameraMove::CameraMove()
    : propertyIdByLDO(Engine::Shader::PropertyToID(kLightDirOffset))
{
}

void CameraMove::SetEnable(bool value)
{
    mEnable = value;
}

float CameraMove::ClampAngle(float angle, float min, float max)
{
    if (angle < -360.0f) angle += 360.0f;
    if (angle > 360.0f) angle -= 360.0f;
    return std::clamp(angle, min, max);
}

bool CameraMove::isEnlarge(Engine::Vector2 oP1, Engine::Vector2 oP2, Engine::Vector2 nP1, Engine::Vector2 nP2) const
{
    return glm::distance(nP1, nP2) > glm::distance(oP1, oP2);
}

bool CameraMove::HandleInput()
{
    using Engine::Input;
    using Engine::TouchPhase;
    const int32_t touches = Input::touchCount();
    if (touches == 0) mLock = false;
    if (touches == 1 && !mLock) {
        const Engine::Touch touch = Input::GetTouch(0);
        if (touch.fingerId == 0 && touch.phase == TouchPhase::Moved) {
            if (PointerOverUI()) return false;
            x += Input::GetAxis("Mouse X") * xSpeed * kDragScale;
            y -= Input::GetAxis("Mouse Y") * ySpeed * kDragScale;
        }
    }
    if (touches == 2) {
        const Engine::Touch first = Input::GetTouch(0), second = Input::GetTouch(1);
        if (first.phase == TouchPhase::Moved || second.phase == TouchPhase::Moved) {
            if (PointerOverUI()) return false;
            mLock = true;
            const bool spread = isEnlarge(oldPosition1, oldPosition2, first.position, second.position);
            oldPosition1 = first.position;
            oldPosition2 = second.position;
            fieldOfView += spread ? -ChangeFieldOfView : ChangeFieldOfView;
        }
    }
    return true;
}

void CameraMove::Update()
{
    if (mEnable && !HandleInput()) return;
    UpdateCamera();
}

void CameraMove::UpdateCamera()
{
    auto orbited = target.lock();
    if (!orbited || !orbited->IsAlive()) return;
    y = ClampAngle(y, yMinLimit, yMaxLimit);
    fieldOfView = ClampAngle(fieldOfView, MinFieldOfView, MaxFieldOfView);
    const Engine::Quaternion r = Engine::Quat::Euler(y, x, 0.0f);

    auto water = waterMaterial.lock();
    if (water && water->IsAlive())
        water->SetVector(propertyIdByLDO, Engine::Vector4(0.0f, (y - 50.0f) / 100.0f, 0.0f, 1.0f));
    else
        noWaterMaterial_.Log(kNoWaterMaterial);

    auto self = transform();
    self->SetRotation(r);
    self->SetPosition(orbited->position() + r * Engine::Vector3(0.0f, 0.0f, -distance));

    if (auto camera = Engine::Camera::main())
        camera->SetFieldOfView(fieldOfView);
    else
        noMainCamera_.Log(kNoMainCamera);
}
