// One UI hit model: a canvas's raycaster and the pointer routing find the same elements.

#include "EngineTest.h"

#include "Engine/EventSystems/PointerRouter.h"
#include "Engine/GameObject.h"
#include "Engine/UI/GraphicRaycaster.h"
#include "Support/UiElement.h"

#include <functional>
#include <string>
#include <vector>

namespace {

using Engine::GameObject;
using Engine::EventSystems::PointerRouter;
using Engine::UI::GraphicRaycaster;

// Gives each test a fresh canvas with its own raycaster. Hits asks that raycaster, while the tests
// call PointerRouter directly to compare the two.
struct GraphicRaycast : EngineTest {
    GraphicRaycast()
    {
        canvas = GameObject::Create("Canvas");
        raycaster = canvas->AddComponent<GraphicRaycaster>();
    }

    // The names of the canvas's elements under the point, topmost first.
    std::string Hits(Engine::Vector2 point)
    {
        // The position is the one field set here; the raycaster's answer comes back through
        // results.
        Engine::EventSystems::PointerEventData data;
        data.position = point;
        std::vector<Engine::EventSystems::RaycastResult> results;
        raycaster->Raycast(data, results);
        std::string names;
        for (const auto& result : results)
            names += (names.empty() ? "" : ",") + result.gameObject.lock()->name();
        return names;
    }

    std::shared_ptr<GameObject> canvas;
    std::shared_ptr<GraphicRaycaster> raycaster;
};

// Rectangles are x, y, width and height, so "above" spans 10 to 30. It is hit at 25 although its
// parent ends at 20, so a parent does not clip its children, and at 30 it is missed, so the far
// edge lies outside.
TEST_F(GraphicRaycast, HitsTheCanvasElementsUnderThePointTopmostFirst)
{
    auto below = UiElement("below", canvas, {0, 0, 20, 20});
    UiElement("above", below, {10, 10, 20, 20});
    // Has no canvas above it, so the raycaster leaves it out at (5, 5) although the routing
    // reports it.
    UiElement("elsewhere", nullptr, {0, 0, 20, 20});
    EXPECT_EQ(Hits({15, 15}), "above,below");
    EXPECT_EQ(Hits({5, 5}), "below");
    EXPECT_EQ(Hits({25, 25}), "above");
    EXPECT_EQ(Hits({30, 30}), "");
    // The routing sees every element: the one created last lies on top.
    EXPECT_EQ(PointerRouter::Raycast({5, 5})->name(), "elsewhere");
}

TEST_F(GraphicRaycast, OnlyActiveRaycastTargetsAreHitByEither)
{
    // One way to take an element out of hit testing; change is applied to an element that was hit
    // just before.
    struct Case {
        const char* name;
        std::function<void(GameObject&)> change;
    };
    const Case kCases[] = {
        {"not a raycast target", [](GameObject& e) { e.GetComponent<Engine::UI::Graphic>()->raycastTarget = false; }},
        {"graphic disabled", [](GameObject& e) { e.GetComponent<Engine::UI::Graphic>()->SetEnabled(false); }},
        {"object inactive", [](GameObject& e) { e.SetActive(false); }},
        {"destroyed", [](GameObject& e) { Engine::Object::Destroy(&e); }},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        auto element = UiElement(c.name, canvas, {0, 0, 10, 10});
        // Both lookups must find the element first, or the empty results below would prove
        // nothing.
        ASSERT_EQ(Hits({5, 5}), c.name);
        ASSERT_EQ(PointerRouter::Raycast({5, 5}), element);
        c.change(*element);
        // Needed for the "destroyed" case, as Destroy takes effect at the end of the frame.
        Frame();
        EXPECT_EQ(Hits({5, 5}), "");
        EXPECT_EQ(PointerRouter::Raycast({5, 5}), nullptr);
        // Clears the canvas for the next case. For the "destroyed" case this is a second Destroy
        // of the same object.
        Engine::Object::Destroy(element);
        Frame();
    }
}

} // namespace
