/*
 * Covers the rules for which object a bridge names as sender, and the cases in which it sends
 * nothing. A bridge names its self while that lives and its own object otherwise; the per-frame
 * and physics bridges settle on a sender at their first call and keep it. The custom event bridge
 * follows other rules: nil as sender, a code copied when it wakes, and its own object as the
 * value. Most tests drive frames by hand and compare the text that Events() has gathered since it
 * was last read.
 */
#include "Scr/Mode/Behaviour/BridgeFixture.h"

#include "Engine/Collider.h"
#include "Engine/Input.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/GraphicRaycaster.h"
#include "Scr/Mode/GameUtil.h"
#include "Scr/Mode/Behaviour/CustomEventScript.h"
#include "Scr/Mode/Behaviour/DestroyScript.h"
#include "Scr/Mode/Behaviour/EnableScript.h"
#include "Scr/Mode/Behaviour/FixedUpdateScript.h"
#include "Scr/Mode/Behaviour/MouseDownScript.h"
#include "Scr/Mode/Behaviour/MouseUpScript.h"
#include "Scr/Mode/Behaviour/UpdateScript.h"
#include "Support/UiElement.h"

#include <array>

namespace {

using Engine::GameObject;

TEST_F(BridgeTest, TheTargetIsSelfWhileItLives)
{
    auto own = Element("A");
    auto other = Element("B");
    // While the object is inactive the new bridge does not wake, which leaves time to set self
    // before the enable event goes out.
    own->SetActive(false);
    own->AddComponent<EnableScript>()->SetSelf(other);
    own->SetActive(true);
    EXPECT_EQ(Events(), "B (GameObject),16");
}

TEST_F(BridgeTest, ASelfDestroyedEarlierInTheFrameGivesWayToTheOwnObject)
{
    auto own = Element("A");
    auto other = Element("B");
    own->AddComponent<DestroyScript>()->SetSelf(other);
    // Both objects go at the end of the same frame, B first. When A's bridge sends its destroy
    // event, B is already gone and A is named instead.
    Engine::Object::Destroy(other);
    Engine::Object::Destroy(own);
    Frames(1);
    EXPECT_EQ(Events(), "A (GameObject),18");
}

TEST_F(BridgeTest, ThePerFrameSenderIsFixedAtTheFirstFrame)
{
    auto own = Element("A");
    auto first = Element("B");
    auto later = Element("C");
    auto bridge = own->AddComponent<UpdateScript>();
    bridge->SetSelf(first);
    Frames(1);
    bridge->SetSelf(later);
    Frames(1);
    EXPECT_EQ(Events(), "B (GameObject),6;B (GameObject),6");
}

TEST_F(BridgeTest, AFixedSenderDestroyedLaterGivesWayToTheOwnObjectNeverNil)
{
    auto own = Element("A");
    auto first = Element("B");
    own->AddComponent<UpdateScript>()->SetSelf(first);
    Frames(1);
    Engine::Object::Destroy(first);
    Frames(1); // B goes at the end of this frame
    // C is ignored although B is gone: the sender was settled in the first frame, and the fallback
    // from it is the own object, not the new self.
    own->GetComponent<UpdateScript>()->SetSelf(Element("C"));
    Frames(2);
    EXPECT_EQ(Events(), "B (GameObject),6;B (GameObject),6;A (GameObject),6;A (GameObject),6");
}

// Counts the physics steps its object sees.
struct StepProbe : Engine::MonoBehaviour {
    int steps = 0;
    void FixedUpdate() override { steps++; }
};

TEST_F(BridgeTest, ThePhysicsStepBridgeSendsOncePerStepFromItsFirstSender)
{
    auto own = Element("A");
    // How many physics steps fall into five frames depends on the frame time, so a probe on the
    // same object counts them and the expected text is built from that.
    auto probe = own->AddComponent<StepProbe>();
    auto bridge = own->AddComponent<FixedUpdateScript>();
    bridge->SetSelf(Element("B"));
    Frames(1);
    bridge->SetSelf(Element("C"));
    Frames(4);
    // With a single step the test could not show that the sender stays the same. Expecting B
    // throughout also requires the first step to fall in the first frame, before C is set.
    ASSERT_GT(probe->steps, 1);
    std::string expected;
    for (int i = 0; i < probe->steps; i++)
        expected += std::string(i ? ";" : "") + "B (GameObject),9";
    EXPECT_EQ(Events(), expected);
}

TEST_F(BridgeTest, AMousePressUnderAUIElementSendsNothing)
{
    auto clicked = Element("A");
    clicked->AddComponent<Engine::Collider>();
    clicked->AddComponent<MouseDownScript>();
    clicked->AddComponent<MouseUpScript>();
    // The UI the pointer test asks: a canvas whose raycaster covers the clicked object.
    auto canvas = Engine::GameObject::Create("Canvas");
    canvas->AddComponent<Engine::Canvas>();
    canvas->AddComponent<Engine::UI::GraphicRaycaster>();
    auto cover = UiElement("Cover", canvas, {50, 50, 100, 100});
    Engine::Input::PressMouse({100, 100});
    Engine::Input::ReleaseMouse({100, 100});
    Frames(1);
    EXPECT_EQ(Events(), "");
    cover->SetActive(false);
    Engine::Input::PressMouse({100, 100});
    Engine::Input::ReleaseMouse({100, 100});
    Frames(1);
    EXPECT_EQ(Events(), "A (GameObject),12;A (GameObject),13");
    // Raycaster outlives this test, so the one belonging to this canvas is dropped before another
    // test asks it.
    GameUtil::Raycaster.reset();
}

struct CustomCase {
    const char* name;
    // A code of 0 sends nothing at that moment.
    std::array<int32_t, 5> codes; // onAwake, onStart, onEnable, onDisable, onDestroy
    const char* created; // awake and enable
    const char* started;
    const char* disabled;
    const char* destroyed; // after enabling again
};

const CustomCase kCustom[] = {
    {"disable only", {0, 0, 0, 17, 0}, "", "", "nil,17,A (GameObject)", "nil,17,A (GameObject)"},
    {"every moment", {101, 102, 103, 104, 105}, "nil,101,A (GameObject);nil,103,A (GameObject)",
        "nil,102,A (GameObject)", "nil,104,A (GameObject)",
        "nil,103,A (GameObject);nil,104,A (GameObject);nil,105,A (GameObject)"},
    {"none", {0, 0, 0, 0, 0}, "", "", "", ""},
};

TEST_F(BridgeTest, CustomEventsSendNilTheirCodeAndTheOwnObject)
{
    // With all codes set, activation gives 101 and 103 at once, while 102 waits for the first
    // frame. Disabling gives 104. Enabling again and destroying gives 103, 104, 105, since
    // destruction disables the bridge first.
    for (const auto& c : kCustom) {
        SCOPED_TRACE(c.name);
        auto own = Element("A");
        own->SetActive(false);
        auto bridge = own->AddComponent<CustomEventScript>();
        bridge->SetSelf(Element("B")); // never the sender here
        bridge->onAwake = c.codes[0];
        bridge->onStart = c.codes[1];
        bridge->onEnable = c.codes[2];
        bridge->onDisable = c.codes[3];
        bridge->onDestroy = c.codes[4];
        own->SetActive(true);
        EXPECT_EQ(Events(), c.created);
        Frames(1);
        EXPECT_EQ(Events(), c.started);
        bridge->SetEnabled(false);
        EXPECT_EQ(Events(), c.disabled);
        bridge->SetEnabled(true);
        Engine::Object::Destroy(own);
        Frames(1);
        EXPECT_EQ(Events(), c.destroyed);
    }
}

TEST_F(BridgeTest, CustomEventCodesAreCopiedOnlyAtCreation)
{
    auto own = Element("A");
    own->SetActive(false);
    auto bridge = own->AddComponent<CustomEventScript>();
    bridge->onStart = 102;
    own->SetActive(true);
    // The codes are copied when the object wakes, not in AddComponent: 102, set in between, is
    // sent, but 555 comes too late. The late 77 is ignored as well, so disabling sends nothing.
    bridge->onStart = 555;
    bridge->onDisable = 77;
    Frames(1);
    bridge->SetEnabled(false);
    EXPECT_EQ(Events(), "nil,102,A (GameObject)");
}

} // namespace

namespace {

TEST_F(MainSceneTest, APerFrameBridgeKeepsItsSenderInANewMainState)
{
    StartMain();
    auto own = Engine::GameObject::Create("A");
    auto first = Engine::GameObject::Create("B");
    Engine::Object::DontDestroyOnLoad(own);
    // Both objects must outlive the scene change. Without A nothing would tick, and without B the
    // bridge would name A.
    Engine::Object::DontDestroyOnLoad(first);
    own->AddComponent<UpdateScript>()->SetSelf(first);
    Frames(1);
    Engine::SceneManager::LoadScene(2);
    Frames(1);
    Frames(1);
    // The new state's calls: each frame the bridge (made first) ticks, then the host.
    int calls = Count("AppearEvent");
    ASSERT_EQ(calls, 4);
    for (int call : {1, 3}) {
        EXPECT_EQ(Arg("AppearEvent", call, 1), "B (GameObject)");
        EXPECT_EQ(Arg("AppearEvent", call, 2), "6");
    }
}

} // namespace
