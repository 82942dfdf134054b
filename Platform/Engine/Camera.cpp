#include "Engine/Camera.h"

#include "Engine/GameObject.h"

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

} // namespace Engine
