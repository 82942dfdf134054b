// The stand-in's touches and pointer axes: phases across frames, the pointer following the first
// finger, and the axes scaled from the pointer's movement in the frame.

#include "Platform/Engine/EngineTest.h"

#include "Engine/Input.h"

#include <stdexcept>
#include <string>

namespace {

using namespace Engine;

// Phases of the fingers on the screen, "id:phase" in order.
std::string Phases()
{
    std::string text;
    for (int32_t i = 0; i < Input::touchCount(); ++i) {
        const Touch t = Input::GetTouch(i);
        text += (text.empty() ? "" : ",") + std::to_string(t.fingerId) + ":" + std::to_string(int(t.phase));
    }
    return text;
}

using Touches = EngineTest;

TEST_F(Touches, PhasesFollowTheFingersFrameByFrame)
{
    Input::TouchDown(0, {10, 10});
    Frame();
    EXPECT_EQ(Phases(), "0:0");
    Input::TouchDown(1, {50, 50});
    Input::TouchMove(0, {15, 10});
    Frame();
    EXPECT_EQ(Phases(), "0:1,1:0");
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(5, 0));
    Input::TouchMove(1, {50, 50}); // no movement
    Frame();
    EXPECT_EQ(Phases(), "0:2,1:2");
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(0, 0));
    Input::TouchUp(0);
    Frame();
    EXPECT_EQ(Phases(), "0:3,1:2");
    Frame();
    EXPECT_EQ(Phases(), "1:2");
    Input::TouchUp(1);
    Frames(2);
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_THROW(Input::GetTouch(0), std::out_of_range);
}

TEST_F(Touches, ThePointerFollowsTheFirstFingerAndTheAxesItsMovement)
{
    Input::TouchDown(3, {100, 200});
    Frame();
    EXPECT_EQ(Input::mousePosition(), Vector3(100, 200, 0));
    Input::TouchMove(3, {130, 180});
    Frame();
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), 30 * Input::kPointerSensitivity);
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse Y"), -20 * Input::kPointerSensitivity);
    Frame();
    EXPECT_EQ(Input::GetAxis("Mouse X"), 0.0f);
    EXPECT_EQ(Input::GetAxis("Mouse Y"), 0.0f);
    Input::MoveMouse({140, 180});
    Frame();
    // The finger holds the pointer where it is.
    EXPECT_EQ(Input::mousePosition(), Vector3(130, 180, 0));
    try {
        Input::GetAxis("Horizontal");
        ADD_FAILURE() << "no axis of that name";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "Input Axis Horizontal is not setup.");
    }
}

} // namespace
