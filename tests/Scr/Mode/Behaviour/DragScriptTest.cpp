/*
 * Checks that dragging moves an element by the pointer's delta and keeps it within a canvas of
 * fixed size. Two tests call OnDrag directly with a made-up event, and the last sends mouse input
 * through a whole frame.
 */
#include "Scr/Mode/Behaviour/DragScript.h"

#include "Engine/EventSystems/PointerEventData.h"
#include "Engine/Input.h"
#include "Engine/ManualClock.h"
#include "Engine/Player.h"
#include "Engine/RectTransform.h"
#include "Engine/UI/Graphic.h"

#include <gtest/gtest.h>

namespace {

using Engine::Vector2;
using Engine::Vector3;

struct DragCase {
    const char* name;
    Vector2 size;
    Vector3 start;
    Vector2 delta;
    Vector3 end;
};

// Bounds are 1136 - width and 640 - height; below 0 wins over above the bound.
const DragCase kDrag[] = {
    {"inside", {200, 100}, {100, 100, 3}, {20, -30}, {120, 70, 3}},
    {"to the right edge", {200, 100}, {900, 100, 0}, {100, 0}, {936, 100, 0}},
    {"left of 0", {200, 100}, {10, 100, 0}, {-50, 0}, {0, 100, 0}},
    {"to the top edge", {200, 100}, {0, 500, 0}, {0, 100}, {0, 540, 0}},
    {"below 0", {200, 100}, {0, 20, 0}, {0, -50}, {0, 0, 0}},
    {"wider than the canvas, right", {1200, 100}, {0, 0, 0}, {50, 0}, {-64, 0, 0}},
    {"wider than the canvas, negative", {1200, 100}, {0, 0, 0}, {-10, 0}, {0, 0, 0}},
    {"exactly at the bound", {200, 100}, {936, 540, 0}, {0, 0}, {936, 540, 0}},
};

struct DragTest : ::testing::Test {
    // Must stay above player: members are initialised in the order of declaration, and the player
    // is built from the clock.
    std::shared_ptr<Engine::ManualClock> clock = std::make_shared<Engine::ManualClock>();
    Engine::Player player {clock};
};

TEST_F(DragTest, ClampsToTheReferenceCanvas)
{
    // Moving right from 900 by 100 gives 1000, which is cut to 1136 - 200 = 936. For a width of
    // 1200 the bound is -64: 50 is above it and becomes -64, but -10 is below 0 and becomes 0, as
    // that test wins. z is left alone.
    for (const auto& c : kDrag) {
        SCOPED_TRACE(c.name);
        auto element = Engine::GameObject::CreateUI("element");
        auto rect = std::static_pointer_cast<Engine::RectTransform>(element->transform());
        rect->SetSizeDelta(c.size);
        rect->SetLocalPosition(c.start);
        auto event = std::make_shared<Engine::EventSystems::PointerEventData>();
        event->delta = c.delta;
        element->AddComponent<DragScript>()->OnDrag(event);
        EXPECT_EQ(rect->localPosition(), c.end);
    }
}

TEST_F(DragTest, MovesSelfWhenSet)
{
    auto own = Engine::GameObject::CreateUI("own");
    auto moved = Engine::GameObject::CreateUI("moved");
    auto drag = own->AddComponent<DragScript>();
    drag->SetSelf(moved);
    auto event = std::make_shared<Engine::EventSystems::PointerEventData>();
    event->delta = {10, 20};
    // The bridge sits on one element and moves the other, so its own element must stay at the
    // origin.
    drag->OnDrag(event);
    EXPECT_EQ(moved->transform()->localPosition(), Vector3(10, 20, 0));
    EXPECT_EQ(own->transform()->localPosition(), Vector3(0, 0, 0));
}

TEST_F(DragTest, FollowsThePointerWhileItIsPressedOnTheElement)
{
    auto element = Engine::GameObject::CreateUI("element");
    element->transform()->SetLocalPosition({100, 100, 0});
    // The element needs a Graphic for the pointer to hit it.
    element->AddComponent<Engine::UI::Graphic>();
    element->AddComponent<DragScript>();
    Engine::Input::PressMouse({100, 100});
    Engine::Input::MoveMouse({130, 90});
    Engine::Input::MoveMouse({140, 95});
    Engine::Input::ReleaseMouse({140, 95});
    // Comes after the release, so it must not count. The two moves before it add up to (30, -10) +
    // (10, 5) = (40, -5), which takes (100, 100) to (140, 95).
    Engine::Input::MoveMouse({200, 200});
    clock->Advance(0.05);
    // The whole input sequence is handled in this one frame, so the moves must be applied one by
    // one and in order.
    player.RunFrame();
    EXPECT_EQ(element->transform()->localPosition(), Vector3(140, 95, 0));
}

} // namespace
