// The bridges as the scripts see them: `self`, `_self`, `mLuaFunc`, the drag handler, and events
// before and after the main host.

#include "Scr/Mode/Behaviour/BridgeFixture.h"

#include "Scr/Mode/Behaviour/AwakeScript.h"
#include "Scr/Mode/Behaviour/DragScript.h"
#include "Scr/Mode/Behaviour/MouseDownScript.h"

namespace {

struct BridgeScriptTest : BridgeTest {
    bool True(const std::string& expression)
    {
        // Comparing with true lets just a real boolean pass; a number or string, which Lua also
        // treats as true, counts as false here.
        Run("__result = (" + expression + ") == true");
        lua_getglobal(State().L(), "__result");
        bool value = lua_toboolean(State().L(), -1);
        lua_pop(State().L(), 1);
        return value;
    }
};

// self and _self are two names for one reference: a write through either shows in the other and in
// the C++ getter.
TEST_F(BridgeScriptTest, ScriptsSetSelfAndADestroyedSelfReadsAsNil)
{
    auto bridge = Element("A")->AddComponent<MouseDownScript>();
    auto other = Element("B");
    Global("bridge", bridge);
    Global("other", other);
    Run("bridge.self = other");
    EXPECT_EQ(bridge->self(), other);
    EXPECT_TRUE(True("bridge.self == other and bridge._self == other"));
    Run("bridge._self = nil");
    EXPECT_TRUE(True("bridge.self == nil"));
    Run("bridge._self = other");
    EXPECT_EQ(bridge->self(), other);
    Engine::Object::Destroy(other);
    // Destroy takes effect at the end of the frame, so the reference is read after one has run.
    Frames(1);
    EXPECT_EQ(bridge->self(), nullptr);
    EXPECT_TRUE(True("bridge.self == nil"));
}

TEST_F(BridgeScriptTest, mLuaFuncIsTheScriptsAppearEventUntilTheHostGoes)
{
    EXPECT_TRUE(True("BehaviourScript.mLuaFunc == AppearEvent"));
    Run("ok, err = pcall(function() BehaviourScript.mLuaFunc = nil end)");
    EXPECT_TRUE(True("not ok and err:find('read-only', 1, true) ~= nil"));
    // Proves that the function was there, so that its absence below is due to the destroyed host.
    ASSERT_TRUE(BehaviourScript::mLuaFunc());
    Host()->Destroy();
    EXPECT_FALSE(BehaviourScript::mLuaFunc());
    Element("A")->AddComponent<AwakeScript>(); // dropped, quietly
}

TEST_F(BridgeScriptTest, AFailingAppearEventEndsInTheEngineLog)
{
    Run("failEvents = true");
    // The script error must not reach this call: AddComponent returns normally and the message,
    // with its stack dump, goes to ErrorLog.
    Element("A")->AddComponent<AwakeScript>();
    Run("failEvents = false");
    ASSERT_GE(Count("ErrorLog"), 1);
    EXPECT_NE(Arg("ErrorLog", 1, 1).find("dumpstack: event failed"), std::string::npos);
}

TEST_F(BridgeScriptTest, DraggingAnObjectWithoutARectangleFailsAndLeavesItInPlace)
{
    auto plain = Engine::GameObject::Create("plain");
    plain->transform()->SetLocalPosition({5, 6, 7});
    Global("drag", plain->AddComponent<DragScript>());
    // The event is nil, yet the error expected is the one about the rectangle, so that check has
    // to come before the event is used.
    Run("ok, err = pcall(drag.OnDrag, drag, nil)");
    EXPECT_TRUE(True("not ok and err:find('no RectTransform', 1, true) ~= nil"));
    EXPECT_EQ(plain->transform()->localPosition(), Engine::Vector3(5, 6, 7));
}

TEST_F(MainSceneTest, BridgeEventsBeforeTheMainHostAreDropped)
{
    Engine::GameObject::Create("early")->AddComponent<AwakeScript>();
    EXPECT_FALSE(BehaviourScript::mLuaFunc());
    StartMain();
    // Counted after the start because the host's own tick goes through AppearEvent too. Call
    // numbers start at 1, so the late object's call is before + 1, and its second argument is the
    // code.
    int before = Count("AppearEvent");
    Engine::GameObject::Create("late")->AddComponent<AwakeScript>();
    ASSERT_EQ(Count("AppearEvent"), before + 1);
    EXPECT_EQ(Arg("AppearEvent", before + 1, 2), "7");
}

} // namespace
