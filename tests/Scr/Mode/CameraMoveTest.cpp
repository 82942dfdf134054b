// The orbit camera driven by touches: placement and its limits, drag and pinch, the lock after a
// pinch, a frame over the UI, and a scene without a main camera or water material.

#include "Platform/Engine/EngineTest.h"

#include "Engine/Camera.h"
#include "Engine/GameObject.h"
#include "Engine/Input.h"
#include "Engine/Material.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/GraphicRaycaster.h"
#include "Scr/Mode/CameraMove.h"
#include "Scr/Mode/GameUtil.h"
#include "Source/Generate/LuaBinder.h"
#include "Support/ScriptState.h"
#include "Support/UiElement.h"

#include <memory>
#include <string>

namespace {

using Engine::GameObject;
using Engine::Input;
using Engine::Vector2;
using Engine::Vector3;

void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-2f)
{
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// Fixture with a target at the origin and a tagged camera object that carries both the Camera and
// the CameraMove under test. The fields are set before any Frame, so a test's first Frame makes
// the first placement.
class Orbit : public EngineTest {
protected:
    Orbit()
    {
        focus = GameObject::Create("ship");
        auto object = GameObject::Create("Main Camera");
        object->SetTag("MainCamera");
        camera = object->AddComponent<Engine::Camera>();
        move = object->AddComponent<CameraMove>();
        move->target = focus->transform();
        move->waterMaterial = water;
    }
    // Raycaster is static and outlives the fixture, so it is cleared here to keep one test's
    // raycaster out of the next.
    ~Orbit() override { GameUtil::Raycaster.reset(); }

    Vector3 At() const { return move->transform()->position(); }
    Engine::Vector4 LightDirOffset() const { return water->GetVector("_LightDirOffset"); }
    // One finger dragged by (dx, dy) pixels a frame, after a frame to put it down.
    void Drag(float dx, float dy, int frames)
    {
        Vector2 at {500, 500};
        Input::TouchDown(0, at);
        Frame();
        for (int i = 0; i < frames; ++i) {
            at += Vector2 {dx, dy};
            Input::TouchMove(0, at);
            Frame();
        }
        Input::TouchUp(0);
        Frame();
    }
    // Two fingers, each moved by `step` a frame (the second the opposite way when spreading).
    void Pinch(float step, int frames, bool parallel = false)
    {
        // The fingers start 200 pixels apart. Spreading adds 2 * step to that gap each frame, a
        // negative step closes it, and a parallel move leaves it at 200.
        Vector2 a {400, 300}, b {600, 300};
        Input::TouchDown(0, a);
        Input::TouchDown(1, b);
        Frame();
        for (int i = 0; i < frames; ++i) {
            a.x -= step;
            b.x += parallel ? -step : step;
            Input::TouchMove(0, a);
            Input::TouchMove(1, b);
            Frame();
        }
    }
    void LiftAll()
    {
        for (int32_t i = 0; i < Input::touchCount(); ++i)
            Input::TouchUp(Input::GetTouch(i).fingerId);
        Frame();
    }

    std::shared_ptr<GameObject> focus;
    std::shared_ptr<Engine::Camera> camera;
    std::shared_ptr<CameraMove> move;
    std::shared_ptr<Engine::Material> water = Engine::Material::Create(nullptr);
};

TEST_F(Orbit, TheFirstPlacementClampsThePitchAndLooksDownAtTheTarget)
{
    Frame();
    // The pitch starts at 0 and is raised to the lower limit of 20. At distance 300 that puts the
    // camera 300 * sin 20 = 102.61 above and 300 * cos 20 = 281.91 behind the target.
    EXPECT_FLOAT_EQ(move->y, 20.0f);
    ExpectNear(At(), {0, 102.61f, -281.91f});
    ExpectNear(move->transform()->eulerAngles(), {20, 0, 0}, 1e-3f);
    EXPECT_FLOAT_EQ(camera->fieldOfView(), 40.0f);
    EXPECT_EQ(LightDirOffset(), Engine::Vector4(0, -0.3f, 0, 1));

    focus->transform()->SetPosition({10, 0, 5});
    move->x = 90;
    move->y = 85;
    move->UpdateCamera();
    ExpectNear(At(),
        Vector3(10, 0, 5) + Vector3(-300 * std::cos(glm::radians(85.0f)), 300 * std::sin(glm::radians(85.0f)), 0));
}

TEST_F(Orbit, DraggingTurnsTheYawFreelyAndThePitchWithinItsLimits)
{
    // 100 pixels are 10 axis units: 10 * 250 * 0.02 = 50 degrees of yaw, 10 * 120 * 0.02 = 24 of pitch.
    Drag(100, 0, 9);
    EXPECT_FLOAT_EQ(move->x, 450.0f);
    Drag(0, -100, 4);
    EXPECT_FLOAT_EQ(move->y, 85.0f);
    Drag(0, 100, 1);
    // The overshoot is not remembered: this step starts from 85, not from the 92 that was cut, and
    // gives 85 - 24 = 61.
    EXPECT_FLOAT_EQ(move->y, 61.0f);
    Drag(0, 100, 5);
    EXPECT_FLOAT_EQ(move->y, 20.0f);
}

TEST_F(Orbit, PinchingZoomsByASteadyStepWithinTheLimits)
{
    // Each frame changes the view by 0.1 however far the fingers travel, so 100 frames take it
    // from 40 to 30.
    Pinch(1, 100);
    EXPECT_NEAR(move->fieldOfView, 30.0f, 1e-3f);
    EXPECT_NEAR(camera->fieldOfView(), 30.0f, 1e-3f);
    LiftAll();
    // The small step keeps the fingers from crossing: 240 frames close the 200-pixel gap by 192.
    // About 200 of them reach 50 and the rest press against the limit.
    Pinch(-0.4f, 240);
    EXPECT_FLOAT_EQ(move->fieldOfView, 50.0f);
    LiftAll();
    Pinch(1, 320);
    EXPECT_FLOAT_EQ(move->fieldOfView, 20.0f);
}

TEST_F(Orbit, FingersMovingTogetherWidenTheView)
{
    Pinch(1, 1, true); // the first move compares with the positions of no earlier pinch
    // Read after the first move, whose direction is not under test. From here the gap stays at
    // 200, and a gap that has not grown counts as closing, so each frame adds 0.1.
    const float before = move->fieldOfView;
    for (int i = 1; i <= 5; ++i) {
        Input::TouchMove(0, {399.0f - i, 300});
        Input::TouchMove(1, {599.0f - i, 300});
        Frame();
        EXPECT_NEAR(move->fieldOfView, before + 0.1f * i, 1e-4f);
    }
}

TEST_F(Orbit, AfterAPinchOneFingerLeftDoesNotTurnUntilAllAreLifted)
{
    Pinch(1, 2);
    Input::TouchUp(1);
    Frame();
    // The finger goes from 398 to 350. Without the lock those 48 pixels would turn the yaw by 4.8
    // * 5 = 24 degrees.
    Input::TouchMove(0, {350, 300});
    Frame();
    EXPECT_EQ(move->x, 0.0f);
    LiftAll();
    Frame(); // no finger on the screen
    Drag(100, 0, 1);
    EXPECT_FLOAT_EQ(move->x, 50.0f);
}

TEST_F(Orbit, AFingerOverTheUIHoldsTheCameraForThatFrame)
{
    auto canvas = GameObject::Create("Canvas");
    canvas->AddComponent<Engine::Canvas>();
    canvas->AddComponent<Engine::UI::GraphicRaycaster>();
    UiElement("Panel", canvas, {0, 0, 100, 100});
    Frame();
    const Vector3 placed = At();

    focus->transform()->SetPosition({50, 0, 0});
    Input::TouchDown(0, {10, 10});
    Frame();
    ExpectNear(At(), placed + Vector3(50, 0, 0)); // put down, not moved: placed as usual
    focus->transform()->SetPosition({80, 0, 0});
    // The finger moves but is still over the 100-pixel panel, so the whole update is skipped:
    // neither the drag nor the target's move from 50 to 80 reaches the camera.
    Input::TouchMove(0, {60, 10});
    Frame();
    ExpectNear(At(), placed + Vector3(50, 0, 0));
    EXPECT_EQ(move->x, 0.0f);
    // Off the panel, the drag counts from the last frame's 60, not from the put-down at 10: 100
    // pixels, 50 degrees.
    Input::TouchMove(0, {160, 10});
    Frame();
    EXPECT_FLOAT_EQ(move->x, 50.0f);
}

TEST_F(Orbit, WithoutAMainCameraItStillPlacesItselfWithOneWarning)
{
    camera->SetEnabled(false);
    Frames(3);
    ExpectNear(At(), {0, 102.61f, -281.91f});
    EXPECT_EQ(camera->fieldOfView(), 60.0f);
    EXPECT_EQ(heard[Engine::LogType::Warning].size(), 1u);
}

TEST_F(Orbit, WithoutAWaterMaterialItStillPlacesAndZoomsWithOneWarning)
{
    move->waterMaterial.reset();
    move->fieldOfView = 45;
    Frames(3);
    ExpectNear(At(), {0, 102.61f, -281.91f});
    EXPECT_EQ(camera->fieldOfView(), 45.0f);
    EXPECT_EQ(heard[Engine::LogType::Warning].size(), 1u);
    // A different value is written first, so the match below can only come from the mover writing
    // to the material once it is assigned.
    water->SetVector("_LightDirOffset", {1, 1, 1, 1});
    move->waterMaterial = water;
    Frame();
    EXPECT_EQ(LightDirOffset(), Engine::Vector4(0, -0.3f, 0, 1));
}

TEST_F(Orbit, WithoutATargetNothingIsPlaced)
{
    move->target.reset();
    Frame();
    EXPECT_EQ(At(), Vector3(0, 0, 0));
    // The pitch staying at 0 instead of 20 shows that the update ends before the clamp.
    EXPECT_EQ(move->y, 0.0f);
}

TEST_F(Orbit, ScriptsDriveItThroughItsFields)
{
    ScriptState s {ScriptState::Bound {&LuaBinder::Bind}};
    s.SetGlobal("orbit", move);
    s.SetGlobal("ship", focus->transform());
    s.SetGlobal("water", water);
    ASSERT_EQ(s.Run("orbit:SetEnable(false); orbit.y = 85; orbit.fieldOfView = 70; orbit:UpdateCamera()"), "");
    EXPECT_TRUE(
        s.True("orbit.y == 85 and orbit.fieldOfView == 50 and orbit.target == ship and orbit.waterMaterial == water"));
    EXPECT_EQ(camera->fieldOfView(), 50.0f);
    Input::TouchDown(0, {0, 0});
    Frame();
    Input::TouchMove(0, {100, 0});
    Frame();
    EXPECT_EQ(move->x, 0.0f);
    EXPECT_TRUE(s.True("orbit.distance == 300 and orbit.xSpeed == 250 and orbit.yMinLimit == 20"));
}

TEST(CameraMoveClampAngle, WrapsOnceThenLimits)
{
    // Each row is angle, lower limit, upper limit, result. The wide limits isolate the wrap: -370
    // + 360 = -10, while -720 gets a single turn back and stays at -360.
    const float kCases[][4] = {{-370, -400, 400, -10}, {370, -400, 400, 10}, {-720, -1000, 1000, -360},
        {30, 20, 85, 30}, {90, 20, 85, 85}, {0, 20, 85, 20}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(c[0]);
        EXPECT_EQ(CameraMove::ClampAngle(c[0], c[1], c[2]), c[3]);
    }
}

} // namespace
