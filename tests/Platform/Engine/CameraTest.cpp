/*
 * Checks camera matrices, the recording of render passes, image effects, render texture attributes
 * and the choice of main camera. A render, whether made by the frame loop or requested by hand,
 * adds an entry to a global list of passes that lasts until the next frame. Tests read that list,
 * and the pixels of the target texture, instead of looking at a screen. Cameras that should render
 * only on request are disabled first, so that the frame loop passes them over.
 */
#include "Engine/Camera.h"

#include "Engine/GL.h"
#include "Engine/GameObject.h"
#include "Engine/Graphics.h"
#include "Engine/ImageEffect.h"
#include "Engine/MonoBehaviour.h"
#include "Engine/RenderTexture.h"
#include "EngineTest.h"

#include <glm/gtc/matrix_transform.hpp>

namespace {

using Engine::Color;
using Engine::Vector3;
using Engine::Vector4;

// Matrices are indexed by column first, as in glm. The comparison allows a small absolute error
// because the two sides may be computed by different steps.
void ExpectNear(const Engine::Matrix4x4& actual, const Engine::Matrix4x4& expected)
{
    for (int column = 0; column < 4; ++column) {
        for (int row = 0; row < 4; ++row)
            EXPECT_NEAR(actual[column][row], expected[column][row], 1e-6f) << "row " << row << " column " << column;
    }
}

struct CameraTest : EngineTest {
    std::shared_ptr<Engine::Camera> MakeCamera(const char* name, Vector3 position)
    {
        auto object = Engine::GameObject::Create(name);
        object->transform()->SetPosition(position);
        return object->AddComponent<Engine::Camera>();
    }
};

// Records what it was handed and passes the image on.
struct Tint : Engine::MonoBehaviour, Engine::ImageEffect {
    void OnRenderImage(const std::shared_ptr<Engine::RenderTexture>& source,
        const std::shared_ptr<Engine::RenderTexture>& destination) override
    {
        sources.push_back(source);
        destinations.push_back(destination);
        // The effect has to fill the destination itself; without this copy the target would not
        // receive the rendered image.
        Engine::Graphics::Blit(source, destination);
    }
    // Both lists grow together, so one index describes one call. The shared pointers keep the
    // textures alive for checks after the render.
    std::vector<std::shared_ptr<Engine::RenderTexture>> sources, destinations;
};

TEST_F(CameraTest, ViewLooksAlongNegativeZAndProjectsToGlClipSpace)
{
    auto cam = MakeCamera("Main", {0, 10, -20});
    cam->transform()->LookAt(Vector3(0, 0, 0));
    // The camera is sqrt(10 * 10 + 20 * 20) = sqrt(500), about 22.36, from the origin and faces
    // it. The origin therefore lies on the view axis, with a negative z because view space looks
    // along -z.
    const Vector4 origin = cam->worldToCameraMatrix() * Vector4(0, 0, 0, 1);
    EXPECT_NEAR(origin.x, 0, 1e-5f);
    EXPECT_NEAR(origin.y, 0, 1e-5f);
    EXPECT_NEAR(origin.z, -std::sqrt(500.0f), 1e-4f);

    cam->SetAspect(2);
    // Aspect is set by hand, while the 60 degree field of view and the 0.3 and 1000 clip distances
    // are the camera's defaults.
    ExpectNear(cam->projectionMatrix(), glm::perspective(glm::radians(60.0f), 2.0f, 0.3f, 1000.0f));
    // A point on the near plane must land at -1 after the divide by w, which is the GL depth range
    // rather than one starting at 0.
    const Vector4 nearPoint = cam->projectionMatrix() * Vector4(0, 0, -0.3f, 1);
    EXPECT_NEAR(nearPoint.z / nearPoint.w, -1, 1e-5f);

    // Explicit matrices replace the ones derived from the transform and lens until they are reset.
    // The aspect of 2 survives the reset, so the same projection returns.
    Engine::Matrix4x4 explicitView(2.0f);
    cam->SetWorldToCameraMatrix(explicitView);
    cam->SetProjectionMatrix(explicitView);
    EXPECT_EQ(cam->worldToCameraMatrix(), explicitView);
    EXPECT_EQ(cam->projectionMatrix(), explicitView);
    cam->ResetWorldToCameraMatrix();
    cam->ResetProjectionMatrix();
    EXPECT_NEAR((cam->worldToCameraMatrix() * Vector4(0, 0, 0, 1)).z, -std::sqrt(500.0f), 1e-4f);
    ExpectNear(cam->projectionMatrix(), glm::perspective(glm::radians(60.0f), 2.0f, 0.3f, 1000.0f));
}

TEST_F(CameraTest, DisabledCameraRendersOnRequestAsARecordedPass)
{
    auto cam = MakeCamera("Offscreen", {1, 2, 3});
    cam->SetEnabled(false);
    auto target = Engine::RenderTexture::Create(4, 4, 0);
    cam->SetTargetTexture(target);
    cam->SetCullingMask(0x2F);
    cam->SetClearFlags(Engine::CameraClearFlags::SolidColor);
    cam->SetBackgroundColor({1, 1, 1, 1});
    cam->SetProjectionMatrix(Engine::Matrix4x4(3.0f));

    Frame();
    EXPECT_TRUE(Engine::Graphics::passes().empty());

    // Inverted culling is global state that each pass records as it is rendered. It is switched
    // off between the two renders, so the first pass holds true and the second false.
    Engine::GL::SetInvertCulling(true);
    cam->Render();
    Engine::GL::SetInvertCulling(false);
    cam->Render();
    const auto& passes = Engine::Graphics::passes();
    ASSERT_EQ(passes.size(), 2u);
    // A pass refers to its camera weakly, so the reference has to be locked before comparing.
    EXPECT_EQ(passes[0].camera.lock(), cam);
    EXPECT_EQ(passes[0].cameraName, "Offscreen");
    EXPECT_EQ(passes[0].position, Vector3(1, 2, 3));
    EXPECT_EQ(passes[0].worldToCamera, cam->worldToCameraMatrix());
    EXPECT_EQ(passes[0].projection, Engine::Matrix4x4(3.0f));
    EXPECT_EQ(passes[0].cullingMask, 0x2F);
    EXPECT_EQ(passes[0].target, target);
    EXPECT_TRUE(passes[0].invertCulling);
    EXPECT_FALSE(passes[1].invertCulling);
    // (3, 3) is the far corner of the 4 by 4 target, so the clear colour has reached the whole
    // extent.
    EXPECT_EQ(target->GetPixel(3, 3), Color(1, 1, 1, 1));

    // Starting another frame empties the list, so checks on recorded entries must come before
    // this.
    Frame();
    EXPECT_TRUE(Engine::Graphics::passes().empty());
}

TEST_F(CameraTest, EnabledCamerasRenderEachFrameLowestDepthFirst)
{
    // The cameras are created in the opposite order to their depths, so creation order cannot
    // account for the result: -1 renders before 5.
    auto front = MakeCamera("Front", {0, 0, 0});
    front->SetDepth(5);
    auto back = MakeCamera("Back", {0, 0, 0});
    back->SetDepth(-1);
    MakeCamera("Off", {0, 0, 0})->SetEnabled(false);
    Frame();
    const auto& passes = Engine::Graphics::passes();
    ASSERT_EQ(passes.size(), 2u);
    EXPECT_EQ(passes[0].cameraName, "Back");
    EXPECT_EQ(passes[1].cameraName, "Front");
}

TEST_F(CameraTest, ImageEffectTakesTheRenderedImageToTheTarget)
{
    auto cam = MakeCamera("Effect", {0, 0, 0});
    cam->SetEnabled(false);
    cam->SetClearFlags(Engine::CameraClearFlags::SolidColor);
    cam->SetBackgroundColor({0.25f, 0.5f, 0.75f, 1});
    auto target = Engine::RenderTexture::Create(8, 8, 24);
    cam->SetTargetTexture(target);
    auto effect = cam->gameObject()->AddComponent<Tint>();

    cam->Render();
    ASSERT_EQ(effect->sources.size(), 1u);
    // With an effect attached, the camera draws into an intermediate texture of the target's size,
    // and the effect carries that image to the target.
    EXPECT_NE(effect->sources[0], target);
    EXPECT_EQ(effect->sources[0]->width(), 8);
    EXPECT_EQ(effect->destinations[0], target);
    EXPECT_EQ(target->GetPixel(5, 2), Color(0.25f, 0.5f, 0.75f, 1));
    ASSERT_EQ(Engine::Graphics::blits().size(), 1u);
    // The single blit is the one made by Tint; a blit without a material is recorded with a null
    // material and pass -1.
    EXPECT_EQ(Engine::Graphics::blits()[0].material, nullptr);
    EXPECT_EQ(Engine::Graphics::blits()[0].pass, -1);
}

TEST_F(CameraTest, RenderTextureKeepsItsAttributes)
{
    auto texture = Engine::RenderTexture::Create(512, 256, 0);
    EXPECT_EQ(texture->width(), 512);
    EXPECT_EQ(texture->height(), 256);
    EXPECT_EQ(texture->depth(), 0);
    EXPECT_EQ(texture->wrapMode(), Engine::TextureWrapMode::Repeat);
    EXPECT_FALSE(texture->isPowerOfTwo());
    texture->SetWrapMode(Engine::TextureWrapMode::Clamp);
    texture->SetIsPowerOfTwo(true);
    EXPECT_EQ(texture->wrapMode(), Engine::TextureWrapMode::Clamp);
    EXPECT_TRUE(texture->isPowerOfTwo());
    // A negative size is clamped to 0 instead of being kept or refused.
    EXPECT_EQ(Engine::RenderTexture::Create(-3, 2, 16)->width(), 0);
}

using MainCamera = EngineTest;

TEST_F(MainCamera, IsTheFirstActiveEnabledCameraTaggedMainCamera)
{
    using Engine::Camera;
    using Engine::GameObject;
    EXPECT_EQ(Camera::main(), nullptr);
    auto untagged = GameObject::Create("untagged")->AddComponent<Camera>();
    auto first = GameObject::Create("first");
    first->SetTag("MainCamera");
    auto firstCamera = first->AddComponent<Camera>();
    auto second = GameObject::Create("second");
    second->SetTag("MainCamera");
    auto secondCamera = second->AddComponent<Camera>();
    EXPECT_EQ(Camera::main(), firstCamera);
    // Disabling the component and deactivating its object each take a camera out of the running.
    // The untagged camera stays active and enabled throughout, yet is not used as a fallback.
    firstCamera->SetEnabled(false);
    EXPECT_EQ(Camera::main(), secondCamera);
    second->SetActive(false);
    EXPECT_EQ(Camera::main(), nullptr);
    EXPECT_EQ(secondCamera->fieldOfView(), 60.0f);
}

} // namespace
