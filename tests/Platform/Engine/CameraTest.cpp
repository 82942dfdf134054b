// The main-camera query.

#include "Platform/Engine/EngineTest.h"

#include "Engine/Camera.h"
#include "Engine/GameObject.h"

namespace {

using namespace Engine;

using MainCamera = EngineTest;

TEST_F(MainCamera, IsTheFirstActiveEnabledCameraTaggedMainCamera)
{
    EXPECT_EQ(Camera::main(), nullptr);
    auto untagged = GameObject::Create("untagged")->AddComponent<Camera>();
    auto first = GameObject::Create("first");
    first->SetTag("MainCamera");
    auto firstCamera = first->AddComponent<Camera>();
    auto second = GameObject::Create("second");
    second->SetTag("MainCamera");
    auto secondCamera = second->AddComponent<Camera>();
    EXPECT_EQ(Camera::main(), firstCamera);
    firstCamera->SetEnabled(false);
    EXPECT_EQ(Camera::main(), secondCamera);
    second->SetActive(false);
    EXPECT_EQ(Camera::main(), nullptr);
    EXPECT_EQ(secondCamera->fieldOfView(), 60.0f);
}

} // namespace
