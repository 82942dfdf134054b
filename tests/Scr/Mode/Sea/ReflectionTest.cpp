// The sea's and the ships' mirrored views: passes, matrices and texture bindings from the
// recording camera.

#include "Scr/Mode/Sea/CameraHelper.h"
#include "Scr/Mode/Sea/CameraShip.h"
#include "Scr/Mode/Sea/MergeRayMarch.h"
#include "Scr/Mode/Sea/SetRefractionAndReflection.h"

#include "Engine/Application.h"
#include "Engine/Camera.h"
#include "Engine/GL.h"
#include "Engine/GameObject.h"
#include "Engine/Graphics.h"
#include "Engine/ManualClock.h"
#include "Engine/Material.h"
#include "Engine/MeshRenderer.h"
#include "Engine/Player.h"
#include "Engine/RenderTexture.h"
#include "Engine/Shader.h"
#include "Source/Generate/MergeRayMarchWrap.h"
#include "Source/Generate/SetRefractionAndReflectionWrap.h"
#include "Support/ScriptState.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace {

using Engine::Color;
using Engine::Matrix4x4;
using Engine::Vector3;

// The main camera's pose, aspect and field of view are fixed so that mirrored positions can be
// worked out by hand: from height 10, a mirror at height h puts it at 2h - 10. Effects are added
// to objects from Drawn, and a frame then records the passes.
struct ReflectionTest : ::testing::Test {
    ReflectionTest()
    {
        Engine::Application::AddLogMessageReceived(
            [this](const std::string& condition, const std::string&, Engine::LogType) { heard.push_back(condition); });
        auto object = Engine::GameObject::Create("Main Camera");
        object->SetTag("MainCamera");
        object->transform()->SetPosition({0, 10, -20});
        object->transform()->LookAt(Vector3(0, 0, 0));
        main = object->AddComponent<Engine::Camera>();
        main->SetAspect(1.5f);
        main->SetFieldOfView(50);
    }

    std::shared_ptr<Engine::GameObject> Drawn(const char* name, Vector3 position)
    {
        auto object = Engine::GameObject::Create(name);
        object->transform()->SetPosition(position);
        // The material is set before a test adds its effect, which reads it from the renderer to
        // make a copy of its own.
        object->AddComponent<Engine::MeshRenderer>()->SetSharedMaterial(shared);
        return object;
    }

    void Frame()
    {
        clock->Advance(0.05);
        player.RunFrame();
    }

    // The passes of the offscreen cameras (the main camera renders on its own too).
    static std::vector<Engine::RenderPass> Offscreen()
    {
        std::vector<Engine::RenderPass> found;
        for (const auto& pass : Engine::Graphics::passes()) {
            const auto camera = pass.camera.lock();
            // Offscreen cameras are kept disabled and render only when told to, which sets their
            // passes apart from those of the enabled main camera. Passes whose camera is gone are
            // dropped.
            if (camera && !camera->enabled()) found.push_back(pass);
        }
        return found;
    }

    // Gives the expected projection. The plane is computed with the camera's current view matrix,
    // so a test must set that view before calling. The projection is taken by value, so the
    // caller's copy stays as it is.
    static Matrix4x4 Oblique(Matrix4x4 projection, const Engine::Camera& at, Vector3 point, float side)
    {
        CameraHelper::CalculateObliqueMatrix(projection, CameraHelper::CameraSpacePlane(at, point, {0, 1, 0}, side));
        return projection;
    }

    std::shared_ptr<Engine::ManualClock> clock = std::make_shared<Engine::ManualClock>();
    Engine::Player player {clock};
    std::vector<std::string> heard;
    std::shared_ptr<Engine::Camera> main;
    std::shared_ptr<Engine::Material> shared = Engine::Material::Create(Engine::Shader::Create("Sea/Water"));
};

void ExpectNear(const Matrix4x4& actual, const Matrix4x4& expected)
{
    for (int column = 0; column < 4; ++column) {
        for (int row = 0; row < 4; ++row)
            EXPECT_NEAR(actual[column][row], expected[column][row], 1e-4f) << "row " << row << " column " << column;
    }
}

void ExpectNear(Vector3 actual, Vector3 expected)
{
    for (int i = 0; i < 3; ++i)
        EXPECT_NEAR(actual[i], expected[i], 1e-4f) << i;
}

// Stops at a null texture, because the later checks would dereference it.
void ExpectTarget(const std::shared_ptr<Engine::RenderTexture>& texture, int32_t size)
{
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->width(), size);
    EXPECT_EQ(texture->height(), size);
    EXPECT_EQ(texture->depth(), 0);
    EXPECT_EQ(texture->wrapMode(), Engine::TextureWrapMode::Clamp);
    EXPECT_TRUE(texture->isPowerOfTwo());
}

// No frame is run here: textures, material and camera must be ready as soon as the component is
// added.
TEST_F(ReflectionTest, SeaSetsUpItsTexturesAndCameraWhenCreated)
{
    auto sea = Drawn("Sea", {0, 0, 0})->AddComponent<SetRefractionAndReflection>();
    ExpectTarget(sea->reflectionTexture, 512);
    ExpectTarget(sea->refractionTexture, 512);
    ASSERT_TRUE(sea->material);
    // The sea writes its texture into its own copy of the material. Written into the shared one,
    // it would show up on other objects using that material.
    EXPECT_NE(sea->material, shared);
    EXPECT_EQ(sea->material->GetTexture("_Reflection"), sea->reflectionTexture);
    EXPECT_FALSE(shared->HasProperty("_Reflection"));

    const auto offscreen = sea->offscreenCam.lock();
    ASSERT_TRUE(offscreen);
    EXPECT_EQ(offscreen->gameObject()->name(), "ReflectionRefractionCamera");
    EXPECT_EQ(offscreen->transform()->parent(), sea->transform());
    EXPECT_FALSE(offscreen->enabled());
    EXPECT_EQ(offscreen->depth(), -1);
    EXPECT_EQ(offscreen->clearFlags(), Engine::CameraClearFlags::SolidColor);
    EXPECT_EQ(offscreen->backgroundColor(), Color(1, 1, 1, 1));
    // -1 has all bits set, which selects every layer.
    EXPECT_EQ(offscreen->cullingMask(), -1);
    EXPECT_EQ(offscreen->fieldOfView(), 50);
    EXPECT_EQ(offscreen->targetTexture(), sea->reflectionTexture);
    EXPECT_EQ(sea->mainCamera.lock(), main);
    EXPECT_EQ(main->depthTextureMode(), Engine::DepthTextureMode::Depth);
}

TEST_F(ReflectionTest, SeaReflectsAcrossItsHeightAndCutsAtZero)
{
    auto sea = Drawn("Sea", {5, 2, 7})->AddComponent<SetRefractionAndReflection>();
    // Setting this flag to true makes the refraction pass run, whatever its name suggests;
    // reflectionIsOff works the same way.
    sea->refractionIsOff = true;
    Frame();
    const auto passes = Offscreen();
    ASSERT_EQ(passes.size(), 2u);
    const auto offscreen = sea->offscreenCam.lock();
    const Matrix4x4 view = main->worldToCameraMatrix();
    const Matrix4x4 projection = main->projectionMatrix();

    const auto& reflection = passes[0];
    EXPECT_EQ(reflection.target, sea->reflectionTexture);
    // Mirroring reverses the winding of triangles, so culling has to be inverted or the back faces
    // would be drawn.
    EXPECT_TRUE(reflection.invertCulling);
    // The mirror lies at the sea's height of 2, so camera height 10 becomes 2 * 2 - 10 = -6. The
    // sea's x and z have no effect.
    ExpectNear(reflection.position, {0, -6, -20});
    const Matrix4x4 mirroredView = view * CameraHelper::HorizontalReflection(2);
    ExpectNear(reflection.worldToCamera, mirroredView);
    // Oblique reads the view from the camera, which no longer holds this pass's view once the
    // frame is over.
    offscreen->SetWorldToCameraMatrix(mirroredView);
    ExpectNear(reflection.projection, Oblique(projection, *offscreen, {0, 2, 0}, 1));

    const auto& refraction = passes[1];
    EXPECT_EQ(refraction.target, sea->refractionTexture);
    EXPECT_FALSE(refraction.invertCulling);
    ExpectNear(refraction.position, {0, 10, -20});
    ExpectNear(refraction.worldToCamera, view);
    offscreen->SetWorldToCameraMatrix(view);
    // Refraction is cut at world height 0, not at the sea's height of 2, and side -1 keeps what
    // lies below.
    ExpectNear(refraction.projection, Oblique(projection, *offscreen, {0, 0, 0}, -1));
    // After its passes the camera is back on the main projection and global culling is normal
    // again. Left inverted, culling would affect whatever is drawn next.
    EXPECT_EQ(offscreen->projectionMatrix(), projection);
    EXPECT_FALSE(Engine::GL::invertCulling());
}

TEST_F(ReflectionTest, SeaLayersApplyOnceAtCreation)
{
    auto object = Drawn("Sea", {0, 0, 0});
    auto sea = object->AddComponent<SetRefractionAndReflection>();
    // The layers were read when the component was added, so a later change reaches neither the
    // camera nor its pass.
    sea->renderLayers = {0x0F};
    Frame();
    EXPECT_EQ(sea->offscreenCam.lock()->cullingMask(), -1);
    // Refraction doesn't run by default, so a frame has just the reflection pass.
    ASSERT_EQ(Offscreen().size(), 1u);
    EXPECT_EQ(Offscreen()[0].cullingMask, -1);
}

TEST_F(ReflectionTest, HighlightTogglesBetweenStrengths)
{
    auto sea = Drawn("Sea", {0, 0, 0})->AddComponent<SetRefractionAndReflection>();
    std::vector<float> written;
    for (int i = 0; i < 3; ++i) {
        sea->SetUpHighlight();
        written.push_back(sea->material->GetFloat("_Strength"));
    }
    // The first call writes 10 and later calls alternate, so the result depends on how many calls
    // came before.
    EXPECT_EQ(written, (std::vector<float> {10.0f, 0.4f, 10.0f}));
}

TEST_F(ReflectionTest, SeaScriptsSwitchThePasses)
{
    auto sea = Drawn("Sea", {0, 0, 0})->AddComponent<SetRefractionAndReflection>();
    ScriptState s {{&SetRefractionAndReflectionWrap::Register}};
    s.SetGlobal("sea", sea.get());
    // Switching reflection off must also unbind the texture, or the material would go on showing
    // the last image rendered.
    ASSERT_EQ(s.Run("sea:SetUpReflection(false)"), "");
    EXPECT_FALSE(sea->reflectionIsOff);
    EXPECT_EQ(sea->material->GetTexture("_Reflection"), nullptr);
    EXPECT_EQ(sea->offscreenCam.lock()->targetTexture(), nullptr);
    Frame();
    EXPECT_TRUE(Offscreen().empty());

    ASSERT_EQ(s.Run("sea:SetUpReflection(true)"), "");
    EXPECT_EQ(sea->material->GetTexture("_Reflection"), sea->reflectionTexture);
    EXPECT_EQ(sea->offscreenCam.lock()->targetTexture(), sea->reflectionTexture);
    Frame();
    ASSERT_EQ(Offscreen().size(), 1u);

    ASSERT_EQ(s.Run("sea:SetUpRefraction(true)"), "");
    // SetUpRefraction(true) leaves the field false, so the frame still has one pass. Setting the
    // field to true, as the script does next, adds the second.
    EXPECT_FALSE(sea->refractionIsOff);
    Frame();
    EXPECT_EQ(Offscreen().size(), 1u);
    ASSERT_EQ(s.Run("sea.refractionIsOff = true"), "");
    Frame();
    ASSERT_EQ(Offscreen().size(), 2u);
    EXPECT_EQ(Offscreen()[1].target, sea->refractionTexture);
    EXPECT_TRUE(s.True("sea.reflectionIsOff"));
    EXPECT_TRUE(s.True("sea.renderLayers.value == -1"));
}

// A missing texture skips its own pass and leaves the other one running. Without a target, a pass
// would have nowhere offscreen to draw.
TEST_F(ReflectionTest, PassWithoutTargetIsSkipped)
{
    auto sea = Drawn("Sea", {0, 0, 0})->AddComponent<SetRefractionAndReflection>();
    ScriptState s {{&SetRefractionAndReflectionWrap::Register}};
    s.SetGlobal("sea", sea.get());
    ASSERT_EQ(s.Run("sea.refractionIsOff = true; sea.reflectionTexture = nil"), "");
    Frame();
    ASSERT_EQ(Offscreen().size(), 1u);
    EXPECT_EQ(Offscreen()[0].target, sea->refractionTexture);
    ASSERT_EQ(s.Run("sea.refractionTexture = nil"), "");
    Frame();
    EXPECT_TRUE(Offscreen().empty());
}

struct ShipCase {
    const char* name;
    Vector3 ship;
    Vector3 mirroredCamera;
};

// The mirror height is the ship's own y: 2 * 0 - 10 = -10 for the first case and 2 * 1.5 - 10 = -7
// for the raised one.
const ShipCase kShips[] = {
    {"on the sea", {0, 0, 0}, {0, -10, -20}},
    {"raised", {4, 1.5f, -3}, {0, -7, -20}},
};

TEST_F(ReflectionTest, ShipFollowsTheReferenceCamera)
{
    for (const auto& c : kShips) {
        SCOPED_TRACE(c.name);
        auto object = Drawn("Ship", c.ship);
        auto ship = object->AddComponent<CameraShip>();
        // The reference camera and the layers are set before the first frame, because the ship
        // does its setup there and not when it is added.
        ship->renderCamera = main;
        ship->renderLayers = {0x7F};
        Frame();
        ExpectTarget(ship->reflectionTexture, 128);
        ExpectTarget(ship->refractionTexture, 128);
        EXPECT_EQ(ship->material->GetTexture("_Reflection"), ship->reflectionTexture);
        EXPECT_EQ(ship->material->GetTexture("_Refraction"), ship->refractionTexture);
        const auto offscreen = ship->offscreenCam.lock();
        ASSERT_TRUE(offscreen);
        EXPECT_EQ(offscreen->gameObject()->name(), "ShipReflectionRefractionCamera");
        EXPECT_EQ(offscreen->transform()->parent(), ship->transform());

        const auto passes = Offscreen();
        ASSERT_EQ(passes.size(), 2u);
        const Matrix4x4 view = main->worldToCameraMatrix();
        EXPECT_EQ(passes[0].target, ship->reflectionTexture);
        // Hidden layers are taken out of the requested mask: 0x7F without the bit 0x10 leaves
        // 0x6F.
        EXPECT_EQ(passes[0].cullingMask, 0x6F);
        EXPECT_EQ(passes[0].background, Color(1, 1, 1, 1));
        EXPECT_TRUE(passes[0].invertCulling);
        ExpectNear(passes[0].position, c.mirroredCamera);
        ExpectNear(passes[0].worldToCamera, view * CameraHelper::HorizontalReflection(c.ship.y));
        EXPECT_EQ(passes[1].target, ship->refractionTexture);
        EXPECT_EQ(passes[1].cullingMask, 0x6F);
        EXPECT_FALSE(passes[1].invertCulling);
        ExpectNear(passes[1].worldToCamera, view);
        // The target is released and the projection restored after the passes, so nothing from
        // this frame carries over into the next.
        EXPECT_EQ(offscreen->targetTexture(), nullptr);
        EXPECT_EQ(offscreen->projectionMatrix(), main->projectionMatrix());
        // The ship has to be gone before the next case, or its two passes would be counted along
        // with the next ship's. Its offscreen camera is a child and goes with it.
        Engine::Object::Destroy(object);
        Frame();
    }
}

TEST_F(ReflectionTest, ShipWithoutReferenceCameraLogsOnceAndRendersNothing)
{
    auto ship = Drawn("Ship", {0, 0, 0})->AddComponent<CameraShip>();
    Frame();
    // The second frame shows that the missing camera is reported once and not on each frame.
    Frame();
    EXPECT_EQ(std::count(heard.begin(), heard.end(), CameraShip::kNoReferenceCamera), 1);
    EXPECT_FALSE(ship->isFandCamera);
    EXPECT_TRUE(Offscreen().empty());
    EXPECT_FALSE(ship->reflectionTexture);
}

TEST_F(ReflectionTest, DisabledShipUnbindsAndStops)
{
    auto ship = Drawn("Ship", {0, 0, 0})->AddComponent<CameraShip>();
    ship->renderCamera = main;
    Frame();
    // Disabling and enabling take effect at once: the textures are unbound and bound again before
    // another frame runs.
    ship->SetEnabled(false);
    EXPECT_FALSE(ship->isShow);
    EXPECT_EQ(ship->material->GetTexture("_Reflection"), nullptr);
    EXPECT_EQ(ship->material->GetTexture("_Refraction"), nullptr);
    Frame();
    EXPECT_TRUE(Offscreen().empty());
    ship->SetEnabled(true);
    EXPECT_EQ(ship->material->GetTexture("_Refraction"), ship->refractionTexture);
    Frame();
    EXPECT_EQ(Offscreen().size(), 2u);
}

TEST_F(ReflectionTest, ShipWithoutTexturesSkipsItsPasses)
{
    auto ship = Drawn("Ship", {0, 0, 0})->AddComponent<CameraShip>();
    ship->renderCamera = main;
    // Switched off before the first frame, reflection never gets its texture. Refraction is
    // skipped too, although the reference camera was found.
    ship->renderReflection = false;
    Frame();
    EXPECT_TRUE(ship->isFandCamera);
    EXPECT_FALSE(ship->reflectionTexture);
    EXPECT_TRUE(Offscreen().empty());
}

TEST_F(ReflectionTest, ShipReflectionSwitchedOffDrawsOnlyTheBackground)
{
    auto ship = Drawn("Ship", {0, 0, 0})->AddComponent<CameraShip>();
    ship->renderCamera = main;
    Frame();
    // Here the textures already exist from the first frame. The reflection pass still runs, but
    // with mask 0 it merely clears to white, which wipes the old image instead of leaving it
    // frozen on the ship.
    ship->renderReflection = false;
    Frame();
    const auto passes = Offscreen();
    ASSERT_EQ(passes.size(), 2u);
    EXPECT_EQ(passes[0].cullingMask, 0);
    EXPECT_EQ(passes[0].background, Color(1, 1, 1, 1));
    EXPECT_EQ(ship->reflectionTexture->GetPixel(0, 0), Color(1, 1, 1, 1));
    EXPECT_EQ(passes[1].cullingMask, -1 & ~CameraShip::kHiddenLayers);
}

TEST_F(ReflectionTest, RayMarchCopiesThroughItsMaterialOrUnchanged)
{
    auto object = Engine::GameObject::Create("Effect Camera");
    auto cam = object->AddComponent<Engine::Camera>();
    // Disabled so that it renders just on the explicit calls below. With nothing to draw, the
    // target holds the plain background colour, which makes an unchanged copy easy to check.
    cam->SetEnabled(false);
    cam->SetClearFlags(Engine::CameraClearFlags::SolidColor);
    cam->SetBackgroundColor({0.5f, 0.25f, 1, 1});
    auto target = Engine::RenderTexture::Create(16, 16, 0);
    cam->SetTargetTexture(target);
    auto effect = object->AddComponent<MergeRayMarch>();
    ScriptState s {{&MergeRayMarchWrap::Register}};
    s.SetGlobal("effect", effect.get());
    ASSERT_TRUE(s.True("effect.material == nil"));

    cam->Render();
    ASSERT_EQ(Engine::Graphics::blits().size(), 1u);
    EXPECT_EQ(Engine::Graphics::blits()[0].material, nullptr);
    EXPECT_EQ(Engine::Graphics::blits()[0].destination, target);
    EXPECT_EQ(target->GetPixel(7, 9), Color(0.5f, 0.25f, 1, 1));

    effect->material = shared;
    cam->Render();
    ASSERT_EQ(Engine::Graphics::blits().size(), 2u);
    EXPECT_EQ(Engine::Graphics::blits()[1].material, shared);
    // Pass -1 means that all passes of the material are used.
    EXPECT_EQ(Engine::Graphics::blits()[1].pass, -1);

    // The effect still holds a pointer to the destroyed material. It must treat it as no material
    // and fall back to the plain copy.
    Engine::Object::DestroyImmediate(shared);
    cam->Render();
    EXPECT_EQ(Engine::Graphics::blits()[2].material, nullptr);
}

} // namespace
