// The stand-in's pointer: UI routing, collider clicks, visibility callbacks and methods invoked by
// name, each heard by a probe component that logs "<object>.<event>".

#include "Platform/Engine/EngineTest.h"

#include "Engine/Camera.h"
#include "Engine/Collider.h"
#include "Engine/EventSystems/EventInterfaces.h"
#include "Engine/EventSystems/PointerRouter.h"
#include "Engine/GameObject.h"
#include "Engine/Input.h"
#include "Engine/Message.h"
#include "Engine/RectTransform.h"
#include "Engine/Renderer.h"
#include "Engine/UI/Graphic.h"

#include <string>
#include <vector>

namespace {

using namespace Engine;
using namespace Engine::EventSystems;

// Implements the UI handler interfaces next to the collider, visibility and named-method
// callbacks, so one component can show which of these routes reached an object and in what order.
class Probe : public MonoBehaviour,
              public IPointerDownHandler,
              public IPointerUpHandler,
              public IPointerEnterHandler,
              public IPointerExitHandler,
              public IDragHandler {
public:
    // Keeps a reference to the vector, which must therefore outlive the events sent to the probe.
    explicit Probe(std::vector<std::string>& log)
        : log_(log)
    {
    }
    void OnPointerDown(PointerEventData&) override { Note("Down"); }
    void OnPointerUp(PointerEventData&) override { Note("Up"); }
    void OnPointerEnter(PointerEventData&) override { Note("Enter"); }
    void OnPointerExit(PointerEventData&) override { Note("Exit"); }
    // Writes the horizontal movement cut to a whole number, so a test can check the distance as
    // text.
    void OnDrag(const std::shared_ptr<PointerEventData>& e) override { Note("Drag" + std::to_string(int(e->delta.x))); }
    void OnMouseDown() override { Note("MouseDown"); }
    void OnMouseUp() override { Note("MouseUp"); }
    void OnBecameVisible() override { Note("Visible"); }
    void OnBecameInvisible() override { Note("Invisible"); }
    std::span<const Message> Messages() const override
    {
        // Static because the returned span points into the array after the call has ended. The
        // cast down to Probe holds since this table is handed out by Probe itself.
        static const Message kMessages[] = {{"Hit", [](MonoBehaviour& b, const MessageArg& a) {
                                                 static_cast<Probe&>(b).Note("Hit" + std::to_string(IntParameter(a)));
                                             }}};
        return kMessages;
    }

private:
    void Note(const std::string& what) { log_.push_back(name() + "." + what); }
    std::vector<std::string>& log_;
};

struct PointerTest : EngineTest {
    std::vector<std::string> log;

    // A raycast target of 100 x 100 around (x, y).
    std::shared_ptr<GameObject> Element(const std::string& name, float x = 100, float y = 100, bool probe = true)
    {
        // With the default position, elements share the same place and creation order alone
        // decides which lies on top.
        auto object = GameObject::CreateUI(name);
        object->transform()->SetPosition({x, y, 0});
        object->AddComponent<UI::Graphic>();
        // Without a probe the element can still be hit but handles nothing, which the bubbling
        // test needs.
        if (probe) object->AddComponent<Probe>(log);
        return object;
    }
    // A box for collider clicks with the same 100 x 100 footprint at each call, so z alone tells
    // two of them apart.
    std::shared_ptr<GameObject> Clickable(const std::string& name, float z)
    {
        auto object = GameObject::Create(name);
        object->transform()->SetPosition({100, 100, z});
        object->AddComponent<Collider>()->SetSize({100, 100, 1});
        object->AddComponent<Probe>(log);
        return object;
    }
    // Joins the lines and empties the log, so each call returns what happened since the one
    // before.
    std::string Log()
    {
        std::string text;
        for (const auto& line : log)
            text += (text.empty() ? "" : ",") + line;
        log.clear();
        return text;
    }
};

TEST_F(PointerTest, TheTopmostRaycastTargetIsHit)
{
    auto below = Element("below");
    auto above = Element("above");
    EXPECT_EQ(PointerRouter::Raycast({100, 100}), above);
    above->GetComponent<UI::Graphic>()->raycastTarget = false;
    EXPECT_EQ(PointerRouter::Raycast({100, 100}), below);
    // An element centred on 100 with a width of 100 ends at x = 150, so 151 misses both.
    EXPECT_EQ(PointerRouter::Raycast({151, 100}), nullptr);
    below->SetActive(false);
    EXPECT_EQ(PointerRouter::Raycast({100, 100}), nullptr);
}

// The drag is measured from the press: 300 - 110 = 190. Once pressed, A keeps the drag and the
// release although the pointer is over B, while enter and exit follow the pointer itself.
TEST_F(PointerTest, PressReleaseEnterExitAndDragReachTheirElements)
{
    Element("A", 100, 100);
    Element("B", 300, 100);
    Input::MoveMouse({100, 100});
    Input::PressMouse({110, 100});
    Input::MoveMouse({300, 100});
    Input::ReleaseMouse({300, 100});
    Frame();
    EXPECT_EQ(Log(), "A.Enter,A.Down,A.Exit,B.Enter,A.Drag190,A.Up");
}

// The parent lies at (500, 500), far from the pointer, so it can hear the events only through its
// child.
TEST_F(PointerTest, EventsBubbleToTheNearestParentWithAHandler)
{
    auto parent = Element("parent", 500, 500);
    auto child = Element("child", 100, 100, false);
    // The child has to keep its world position here, or the press at (100, 100) would miss it.
    child->transform()->SetParent(parent->transform());
    Input::PressMouse({100, 100});
    Input::ReleaseMouse({100, 100});
    Frame();
    EXPECT_EQ(Log(), "parent.Enter,parent.Down,parent.Up");
}

// Both boxes cover (100, 100), and the one with z = 0 wins over z = 10 although it was created
// later.
TEST_F(PointerTest, TheNearestColliderIsClickedAndTheReleaseGoesToIt)
{
    Clickable("far", 10);
    auto nearObject = Clickable("near", 0);
    Input::PressMouse({100, 100});
    Frame();
    EXPECT_EQ(Input::mousePosition(), Vector3(100, 100, 0));
    // Far outside the box, which ends at 150; the release still goes to the object that was
    // pressed.
    Input::ReleaseMouse({400, 400});
    Frame();
    EXPECT_EQ(Log(), "near.MouseDown,near.MouseUp");
    // A disabled collider no longer blocks the one behind it.
    nearObject->GetComponent<Collider>()->SetEnabled(false);
    Input::PressMouse({100, 100});
    Frame();
    EXPECT_EQ(Log(), "far.MouseDown");
}

TEST_F(PointerTest, RenderersTellTheirObjectWhenTheyBecomeVisibleOrNot)
{
    auto object = GameObject::Create("seen");
    auto renderer = object->AddComponent<Renderer>();
    object->AddComponent<Probe>(log);
    Frame();
    // No camera exists yet, so the renderer is not visible and nothing is reported.
    EXPECT_EQ(Log(), "");
    auto camera = GameObject::Create("camera")->AddComponent<Camera>();
    Frame();
    EXPECT_TRUE(renderer->isVisible());
    camera->SetEnabled(false);
    Frame();
    // With the renderer off, turning the camera on again changes nothing. Callbacks come on a
    // change, so there is no second "Invisible".
    renderer->SetEnabled(false);
    camera->SetEnabled(true);
    Frame();
    EXPECT_EQ(Log(), "seen.Visible,seen.Invisible");
}

// The result tells whether a method of that name was found on an active object, not whether it
// succeeded. A disabled component still receives the call.
TEST_F(PointerTest, MethodsAreInvokedByNameOnEnabledAndDisabledBehavioursOfActiveObjects)
{
    auto object = GameObject::Create("named");
    object->AddComponent<Probe>(log)->SetEnabled(false);
    EXPECT_TRUE(SendMessage(*object, "Hit", 7));
    EXPECT_FALSE(SendMessage(*object, "Miss"));
    // The method is found, so this returns true, but reading the text as an integer throws before
    // anything is noted. The exception ends up in the log, where the last check counts it.
    EXPECT_TRUE(SendMessage(*object, "Hit", std::string("text")));
    object->SetActive(false);
    EXPECT_FALSE(SendMessage(*object, "Hit", 8));
    EXPECT_EQ(Log(), "named.Hit7");
    ASSERT_EQ(heard[LogType::Exception].size(), 1u);
}

} // namespace
