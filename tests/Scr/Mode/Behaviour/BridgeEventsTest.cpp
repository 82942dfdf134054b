/*
 * Runs one table of cases that pins the moment and the code of the bridges' events. A case makes
 * an object, then takes it through steps, and after each step the events sent since the previous
 * one must match exactly, so an empty text means that nothing may be sent. The helpers above the
 * table build those factories and steps. The cases share one running scene, which is why the loop
 * at the end clears old events and removes the object and cameras after a case.
 */
#include "Scr/Mode/Behaviour/BridgeFixture.h"

#include "Engine/Camera.h"
#include "Engine/Collider.h"
#include "Engine/Input.h"
#include "Engine/Message.h"
#include "Engine/Renderer.h"
#include "Engine/UI/Text.h"
#include "Engine/World.h"
#include "Scr/Mode/Behaviour/AwakeScript.h"
#include "Scr/Mode/Behaviour/BecameInvisibleScript.h"
#include "Scr/Mode/Behaviour/DestroyScript.h"
#include "Scr/Mode/Behaviour/DisableScript.h"
#include "Scr/Mode/Behaviour/EnableScript.h"
#include "Scr/Mode/Behaviour/GCAwakeScript.h"
#include "Scr/Mode/Behaviour/GCDestroyScript.h"
#include "Scr/Mode/Behaviour/MouseDownScript.h"
#include "Scr/Mode/Behaviour/MouseUpScript.h"
#include "Scr/Mode/Behaviour/Multilanguage/MultilanguageTextScript.h"
#include "Scr/Mode/Behaviour/OnBecameVisibleScript.h"
#include "Scr/Mode/Behaviour/OnPointerDownScript.h"
#include "Scr/Mode/Behaviour/OnPointerEnterScript.h"
#include "Scr/Mode/Behaviour/OnPointerExitScript.h"
#include "Scr/Mode/Behaviour/OnPointerUpScript.h"
#include "Scr/Mode/Behaviour/ResetScript.h"
#include "Scr/Mode/Behaviour/UpdateScript.h"

#include <functional>
#include <vector>

namespace {

using Engine::GameObject;
using Engine::Input;
using Obj = std::shared_ptr<GameObject>;

// The test element is 100 x 100 around (100, 100), so it reaches from 50 to 150 on both axes: kOn
// is its centre and kOff lies well outside.
constexpr Engine::Vector2 kOn {100, 100};
constexpr Engine::Vector2 kOff {400, 400};

// One step of a case, and the events it must produce.
struct Step {
    // Gets the running fixture as well as the object, because the table is built before a fixture
    // exists.
    std::function<void(BridgeTest&, const Obj&)> act;
    const char* events;
};
struct BridgeCase {
    const char* name;
    // A factory rather than an object: the table is a global, built before SetUp has started the
    // scene.
    std::function<Obj()> make;
    std::vector<Step> steps;
};

// The fold adds the components from left to right, so a Renderer, Graphic or Collider listed first
// is in place before the bridge that depends on it. The object is active, so awake and enable
// events already go out while it is made.
template <class... C>
std::function<Obj()> With()
{
    return [] {
        auto object = BridgeTest::Element("A");
        (object->AddComponent<C>(), ...);
        return object;
    };
}

// Authored data is in place before the object first wakes.
template <class C>
std::function<Obj()> Authored(std::function<void(C&, GameObject&)> author)
{
    // On an inactive object the component does not wake, so the author function can fill in its
    // data before SetActive(true) sends the first event.
    return [author] {
        auto object = BridgeTest::Element("A");
        object->SetActive(false);
        author(*object->AddComponent<C>(), *object);
        object->SetActive(true);
        return object;
    };
}

template <class C>
void SetEnabled(const Obj& object, bool value)
{
    object->GetComponent<C>()->SetEnabled(value);
}

auto Frames(int n)
{
    return [n](BridgeTest& t, const Obj&) { t.Frames(n); };
}

auto Mouse(void (*action)(Engine::Vector2), Engine::Vector2 at)
{
    // The input is given first and then a frame runs to deliver it, so the resulting event belongs
    // to this step.
    return [action, at](BridgeTest& t, const Obj&) {
        action(at);
        t.Frames(1);
    };
}

// A step without an action, used to read the events that making the object has already sent.
auto Nothing()
{
    return [](BridgeTest&, const Obj&) {};
}

void AddCamera()
{
    GameObject::Create("Camera")->AddComponent<Engine::Camera>();
}

// Several rows hold less obvious rules. A renderer becomes visible only once there is a camera.
// Releasing outside the element still sends 401 or 13 to the one that was pressed, and a second
// release without a press sends nothing. A message reaches all bridges on the object, so 999
// arrives twice.
const BridgeCase kCases[] = {
    {"AwakeScript", With<AwakeScript>(), {{Nothing(), "A (GameObject),7"}, {Frames(2), ""}}},
    {"EnableScript", With<EnableScript>(),
        {{Nothing(), "A (GameObject),16"}, {[](BridgeTest&, const Obj& o) { SetEnabled<EnableScript>(o, false); }, ""},
            {[](BridgeTest&, const Obj& o) { SetEnabled<EnableScript>(o, true); }, "A (GameObject),16"}}},
    {"DisableScript", With<DisableScript>(),
        {{Nothing(), ""}, {[](BridgeTest&, const Obj& o) { o->SetActive(false); }, "A (GameObject),17"}}},
    {"DestroyScript", With<DestroyScript>(),
        {{[](BridgeTest&, const Obj& o) { Engine::Object::Destroy(o); }, ""}, {Frames(1), "A (GameObject),18"}}},
    {"UpdateScript", With<UpdateScript>(), {{Frames(3), "A (GameObject),6;A (GameObject),6;A (GameObject),6"}}},
    {"OnBecameVisibleScript", With<Engine::Renderer, OnBecameVisibleScript>(),
        {{Frames(1), ""}, {[](BridgeTest& t, const Obj&) { AddCamera(), t.Frames(1); }, "A (GameObject),14"},
            {[](BridgeTest& t, const Obj& o) { o->GetComponent<Engine::Renderer>()->SetEnabled(false), t.Frames(1); },
                ""}}},
    {"BecameInvisibleScript", With<Engine::Renderer, BecameInvisibleScript>(),
        {{[](BridgeTest& t, const Obj&) { AddCamera(), t.Frames(1); }, ""},
            {[](BridgeTest& t, const Obj& o) { o->GetComponent<Engine::Renderer>()->SetEnabled(false), t.Frames(1); },
                "A (GameObject),15"}}},
    {"OnPointerDownScript", With<Engine::UI::Graphic, OnPointerDownScript>(),
        {{Mouse(Input::MoveMouse, kOn), ""}, {Mouse(Input::PressMouse, kOn), "A (GameObject),400"},
            {Mouse(Input::ReleaseMouse, kOn), ""}, {Mouse(Input::PressMouse, kOff), ""}}},
    {"OnPointerUpScript", With<Engine::UI::Graphic, OnPointerUpScript>(),
        {{Mouse(Input::PressMouse, kOn), ""}, {Mouse(Input::ReleaseMouse, kOff), "A (GameObject),401"},
            {Mouse(Input::ReleaseMouse, kOn), ""}}},
    {"OnPointerEnterScript", With<Engine::UI::Graphic, OnPointerEnterScript>(),
        {{Mouse(Input::MoveMouse, kOn), "A (GameObject),406"}, {Mouse(Input::MoveMouse, {101, 101}), ""},
            {Mouse(Input::MoveMouse, kOff), ""}}},
    {"OnPointerExitScript", With<Engine::UI::Graphic, OnPointerExitScript>(),
        {{Mouse(Input::MoveMouse, kOn), ""}, {Mouse(Input::MoveMouse, kOff), "A (GameObject),402"}}},
    {"MouseDownScript", With<Engine::Collider, MouseDownScript>(),
        {{Mouse(Input::PressMouse, kOff), ""}, {Mouse(Input::PressMouse, kOn), "A (GameObject),12"},
            {Mouse(Input::ReleaseMouse, kOn), ""}}},
    {"MouseUpScript", With<Engine::Collider, MouseUpScript>(),
        {{Mouse(Input::PressMouse, kOn), ""}, {Mouse(Input::ReleaseMouse, kOff), "A (GameObject),13"}}},
    {"ResetScript", With<ResetScript>(),
        {{[](BridgeTest&, const Obj& o) { Engine::SendMessage(*o, "Rest"); }, "A (GameObject),11"}}},
    {"AnimationEvent", With<DisableScript, ResetScript>(),
        {{[](BridgeTest&, const Obj& o) { Engine::SendMessage(*o, "AnimationEvent", 999); },
            "A (GameObject),999;A (GameObject),999"}}},
    {"GCAwakeScript", Authored<GCAwakeScript>([](GCAwakeScript& c, GameObject&) { c.ab = "hello"; }),
        {{Nothing(), "nil,408,hello"}}},
    {"GCDestroyScript", Authored<GCDestroyScript>([](GCDestroyScript& c, GameObject&) { c.ab = "bye"; }),
        {{Nothing(), ""},
            {[](BridgeTest& t, const Obj& o) { Engine::Object::Destroy(o), t.Frames(1); }, "nil,409,bye"}}},
    {"MultilanguageTextScript",
        [] {
            auto object = BridgeTest::Element("A");
            // The object stays inactive after it is made, because its text must first be named
            // through the fixture, which a factory does not get. The first step names it and the
            // second wakes it; in the other order the line would hold no known label.
            object->SetActive(false);
            // Since C++17 the right side of an assignment is evaluated first, so the Text is added
            // before the script that refers to it.
            object->AddComponent<MultilanguageTextScript>()->text = object->AddComponent<Engine::UI::Text>();
            return object;
        },
        {{[](BridgeTest& t, const Obj& o) { t.Name(o->GetComponent<Engine::UI::Text>(), "text of A"); }, ""},
            {[](BridgeTest&, const Obj& o) { o->SetActive(true); }, "nil,125,text of A"}, {Frames(1), ""}}},
};

TEST_F(BridgeTest, EachBridgeSendsItsEventAtItsMoment)
{
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        // Discards what the previous case sent while it was being removed: destroying the object
        // of the AnimationEvent case, for example, disables its DisableScript, which sends 17.
        Events();
        Obj object = c.make();
        for (size_t i = 0; i < c.steps.size(); i++) {
            SCOPED_TRACE(i);
            c.steps[i].act(*this, object);
            EXPECT_EQ(Events(), c.steps[i].events);
        }
        Engine::Object::Destroy(object);
        Frames(1);
        // Cameras are made by steps and do not belong to the case's object, so they are found by
        // name. One left behind could make the next case's renderer visible too early.
        for (const auto& camera : Engine::World::GameObjects())
            if (camera->name() == "Camera") Engine::Object::Destroy(camera);
        // Destroy only takes effect at the end of a frame, so another one runs before the next
        // case starts.
        Frames(1);
    }
}

} // namespace
