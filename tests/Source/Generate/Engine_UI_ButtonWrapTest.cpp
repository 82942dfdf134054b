// The UI button's click event as a script uses it: Lua functions as listeners.

#include "Engine/Camera.h"
#include "Engine/GameObject.h"
#include "Engine/Player.h"
#include "Engine/UI/Button.h"
#include "Source/Generate/Engine_Events_EngineEventBaseWrap.h"
#include "Source/Generate/Engine_Events_EngineEventWrap.h"
#include "Source/Generate/Engine_UI_ButtonWrap.h"
#include "Source/Generate/Engine_UI_Button_ButtonClickedEventWrap.h"
#include "Support/DelegateState.h"
#include "Support/Errors.h"

#include <gtest/gtest.h>

namespace {

// The button's classes in their modules, as the module tree places them.
void ButtonTree(Lua::LuaRegistrar& L)
{
    RegisterDelegateModules(L);
    InModule(L, "Engine.Events", [&] {
        Engine_Events_EngineEventBaseWrap::Register(L);
        Engine_Events_EngineEventWrap::Register(L);
    });
    InModule(L, "Engine.UI", [&] { Engine_UI_ButtonWrap::Register(L); });
    InModule(L, "Engine.UI.Button", [&] { Engine_UI_Button_ButtonClickedEventWrap::Register(L); });
}

class ButtonScript {
public:
    ButtonScript()
    {
        DelegateFactory::Init();
        button = Engine::GameObject::Create("button")->AddComponent<Engine::UI::Button>();
        s.SetGlobal("button", button.get());
    }

    Engine::Player player;
    ScriptState s {{&ButtonTree}};
    std::shared_ptr<Engine::UI::Button> button;
};

TEST(ButtonClick, RunsLuaListenersInOrder)
{
    ButtonScript b;
    ASSERT_EQ(b.s.Run("heard = ''\n"
                      "panel = {name = 'panel'}\n"
                      "function panel:OnClick() heard = heard .. self.name end\n"
                      "button.onClick:AddListener(function() heard = heard .. 'plain,' end)\n"
                      "button.onClick:AddListener(Engine.Events.EngineAction(panel.OnClick, panel))\n"),
        "");
    b.button->OnPointerClick();
    EXPECT_EQ(b.s.Eval<std::string>("heard"), "plain,panel");
}

TEST(ButtonClick, RemovedListenerStopsAndComesBack)
{
    ButtonScript b;
    ASSERT_EQ(b.s.Run("clicks = 0; function count() clicks = clicks + 1 end\n"
                      "button.onClick:AddListener(count)"),
        "");
    b.button->OnPointerClick();
    ASSERT_EQ(b.s.Run("button.onClick:RemoveListener(count)"), "");
    b.s.state.Collect();
    b.button->OnPointerClick();
    EXPECT_EQ(b.s.Eval<int32_t>("clicks"), 1);
    ASSERT_EQ(b.s.Run("button.onClick:AddListener(count)"), "");
    b.s.state.Collect();
    b.button->OnPointerClick();
    EXPECT_EQ(b.s.Eval<int32_t>("clicks"), 2);
}

TEST(ButtonClick, ListenerThatFailsRaisesInTheClicker)
{
    ButtonScript b;
    ASSERT_EQ(b.s.Run("button.onClick:AddListener(function() error('no handler') end)"), "");
    EXPECT_NE(ErrorText([&] { b.button->OnPointerClick(); }).find("no handler"), std::string::npos);
}

TEST(ButtonClick, OverloadTestNeedsACallbackOfThatType)
{
    ButtonScript b;
    lua_State* L = b.s.state.L();
    ASSERT_EQ(b.s.Run("f = function() end; made = Engine.Events.EngineAction(f)"), "");
    for (const char* value : {"nil", "made"}) {
        b.s.state.DoString(std::string("probe = ") + value);
        lua_getglobal(L, "probe");
        EXPECT_TRUE(Lua::Stack<Engine::Events::EngineAction>::Is(L, -1)) << value;
        lua_pop(L, 1);
    }
    lua_getglobal(L, "f");
    EXPECT_FALSE(Lua::Stack<Engine::Events::EngineAction>::Is(L, -1));
    lua_pop(L, 1);
}

TEST(ButtonClick, ListenerOutlivingItsStateReportsDisposed)
{
    Engine::Player player;
    DelegateFactory::Init();
    auto button = Engine::GameObject::Create("button")->AddComponent<Engine::UI::Button>();
    {
        ScriptState s {{&ButtonTree}};
        s.SetGlobal("button", button.get());
        ASSERT_EQ(s.Run("button.onClick:AddListener(function() end)"), "");
    }
    EXPECT_EQ(ErrorText([&] { button->OnPointerClick(); }), Lua::kDisposedError);
}

TEST(ButtonClick, DestroyedObjectArgumentArrivesAsNil)
{
    ButtonScript b;
    auto camera = Engine::GameObject::Create("camera")->AddComponent<Engine::Camera>();
    ASSERT_EQ(b.s.Run("seen = 'unset'; cb = Engine.Camera.CameraCallback(function(c) seen = c end)"), "");
    auto cb = b.s.Eval<Engine::Camera::CameraCallback>("cb");
    cb(camera.get());
    EXPECT_TRUE(b.s.True("seen ~= nil and seen ~= 'unset'"));
    Engine::Object::DestroyImmediate(camera);
    cb(camera.get());
    EXPECT_TRUE(b.s.True("seen == nil"));
}

} // namespace
