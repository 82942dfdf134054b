/*
 * Checks how the multilanguage helpers decide on a translation and which Lua functions they then
 * call. A helper placed on an object starts in the next frame, asks GetLan, and for an answer
 * other than "Zh_cn" calls the image, button or text function. The image stubs note their calls in
 * the Lua table calls, which Count, Arg, ArgCount and Sequence read back. Since the helpers keep
 * function references in static members, the stubs must be in place before a helper starts, and
 * again after the host is remade.
 */
#include "Scr/Mode/Behaviour/Multilanguage/MultilanguageImageHelper.h"
#include "Scr/Mode/Behaviour/Multilanguage/MultilanguageTextHelper.h"

#include "Engine/Application.h"
#include "Engine/GameObject.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Scr/Control/MainSceneFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

using Transition = Engine::UI::Button::Transition;

// The main scene with GetLan, TransUIText and the image calls steered by script globals, so one
// test can run many cases through the references the helpers cache.
struct LanguageHelperTest : MainSceneTest {
    // The stubs come last because they are written into the script state that the main host brings
    // up.
    void SetUp() override
    {
        MainSceneTest::SetUp();
        StartMain();
        SteerScripts();
    }

    void SteerScripts()
    {
        // GetLan and TransUIText look up lan and trans at each call, so a test can change the
        // answer while the cached function stays the same. select("#") also counts trailing nils,
        // the comparison records whether the right transform came, and joining type and value
        // makes 0 read number0 where a string would read string0.
        Run(R"(
            lan = function() return "Zh_cn" end
            function GetLan() return lan() end
            trans = function(text) return "T:" .. text end
            function TransUIText(text) return trans(text) end
            failImage = false
            function ChangeImageSpriteLan(transform, path, n)
                calls[#calls + 1] = { name = "ChangeImageSpriteLan", n = select("#", transform, path, n),
                    transform == helperTransform, path, type(n) .. tostring(n) }
                if failImage then error("no such sprite", 0) end
            end
            function ChangeButtonSpritesLan(transform, a, b, c)
                calls[#calls + 1] = { name = "ChangeButtonSpritesLan", n = select("#", transform, a, b, c),
                    transform == helperTransform, a, b, c }
            end
        )");
    }

    // An image helper over an image and a button of the given transition, started in a frame.
    std::shared_ptr<MultilanguageImageHelper> StartImageHelper(bool withImage, bool withButton, Transition mode)
    {
        // The fields are filled before the frame, since the helper reads them when it starts. The
        // paths are set even without an image or button, so a call that stays out is due to the
        // absent component and not to an empty path.
        auto object = Engine::GameObject::CreateUI("Sprites");
        auto helper = object->AddComponent<MultilanguageImageHelper>();
        helper->imagePath = "ui/title";
        helper->highlightPath = "ui/hi";
        helper->pressedPath = "ui/down";
        helper->disablePath = "ui/off";
        if (withImage) helper->image = object->AddComponent<Engine::UI::Image>();
        if (withButton) {
            auto button = object->AddComponent<Engine::UI::Button>();
            button->transition = mode;
            helper->button = button;
        }
        // The stubs compare against this global during the frame, so it must be set before it.
        Lua::Push(State().L(), object->transform());
        lua_setglobal(State().L(), "helperTransform");
        Frames(1);
        return helper;
    }

    // The label holds its text before the helper starts, so the result shows either the
    // translation or the untouched original.
    std::string TextAfterStart(const std::string& authored)
    {
        auto object = Engine::GameObject::CreateUI("Label");
        auto label = object->AddComponent<Engine::UI::Text>();
        label->SetText(authored);
        object->AddComponent<MultilanguageTextHelper>()->text = label;
        Frames(1);
        return label->text();
    }
};

struct LanCase {
    const char* name;
    const char* lan; // the body of the script's answer
    bool translates;
};
// The match is exact, letter case included. A nil answer counts as another language, but a failing
// script counts as no need to translate.
const LanCase kLanCases[] = {
    {"authored", "return 'Zh_cn'", false},
    {"another", "return 'En'", true},
    {"other case", "return 'zh_cn'", true},
    {"nil", "return nil", true},
    {"error", "error('no language', 0)", false},
};

TEST_F(LanguageHelperTest, TranslatesUnlessTheLanguageIsTheAuthoredOne)
{
    for (const auto& c : kLanCases) {
        SCOPED_TRACE(c.name);
        // Emptying calls here makes the counts below belong to this case alone.
        Run(std::string("lan = function() ") + c.lan + " end calls = {}");
        StartImageHelper(true, true, Transition::SpriteSwap);
        EXPECT_EQ(Count("ChangeImageSpriteLan"), c.translates ? 1 : 0);
        EXPECT_EQ(Count("ChangeButtonSpritesLan"), c.translates ? 1 : 0);
        // The T: prefix comes from the stub, so it proves that the text went through TransUIText.
        EXPECT_EQ(TextAfterStart("船"), c.translates ? "T:船" : "船");
    }
}

TEST_F(LanguageHelperTest, AFailedQuestionKeepsTheLastAnswer)
{
    Run("lan = function() return 'En' end");
    EXPECT_TRUE(MultilanguageBase::IsNeedTranslate());
    Run("lan = function() error('down', 0) end");
    // The failed call answers false but leaves the static field at true, so the two may differ
    // after an error.
    EXPECT_FALSE(MultilanguageBase::IsNeedTranslate());
    EXPECT_TRUE(MultilanguageBase::isNeedTranslate);
    // To scripts the names differ only in the first letter: the lower-case one reads the stored
    // field, the upper-case one asks again, without call brackets.
    Run("assert(MultilanguageBase.isNeedTranslate == true and MultilanguageBase.IsNeedTranslate == false)");
}

TEST_F(LanguageHelperTest, ImageCallComesFirstWithTheIntegerZero)
{
    Run("lan = function() return 'En' end");
    StartImageHelper(true, true, Transition::SpriteSwap);
    const std::string sequence = Sequence();
    // Both names must stand side by side in the sequence: the image call first and no recorded
    // call between them.
    EXPECT_NE(sequence.find("ChangeImageSpriteLan,ChangeButtonSpritesLan"), std::string::npos) << sequence;
    EXPECT_EQ(ArgCount("ChangeImageSpriteLan", 1), 3);
    // Argument 1 is the stub's comparison with helperTransform, not the transform itself.
    EXPECT_EQ(Arg("ChangeImageSpriteLan", 1, 1), "true");
    EXPECT_EQ(Arg("ChangeImageSpriteLan", 1, 2), "ui/title");
    EXPECT_EQ(Arg("ChangeImageSpriteLan", 1, 3), "number0");
    EXPECT_EQ(ArgCount("ChangeButtonSpritesLan", 1), 4);
    EXPECT_EQ(Arg("ChangeButtonSpritesLan", 1, 1), "true");
    EXPECT_EQ(Arg("ChangeButtonSpritesLan", 1, 2), "ui/hi");
    EXPECT_EQ(Arg("ChangeButtonSpritesLan", 1, 3), "ui/down");
    EXPECT_EQ(Arg("ChangeButtonSpritesLan", 1, 4), "ui/off");
}

struct TransitionCase {
    const char* name;
    Transition mode;
    bool swaps;
};
const TransitionCase kTransitions[] = {
    {"none", Transition::None, false},
    {"colour tint", Transition::ColorTint, false},
    {"sprite swap", Transition::SpriteSwap, true},
    {"animation", Transition::Animation, false},
};

TEST_F(LanguageHelperTest, OnlyASpriteSwapButtonGetsItsSprites)
{
    Run("lan = function() return 'En' end");
    for (const auto& c : kTransitions) {
        SCOPED_TRACE(c.name);
        Run("calls = {}");
        // Without an image the button's branch is tried by itself, so its count depends on the
        // transition alone.
        StartImageHelper(false, true, c.mode);
        EXPECT_EQ(Count("ChangeImageSpriteLan"), 0);
        EXPECT_EQ(Count("ChangeButtonSpritesLan"), c.swaps ? 1 : 0);
    }
}

TEST_F(LanguageHelperTest, AFailedImageCallSkipsTheButton)
{
    // The stub records its call before it raises the error, which is why the image still counts
    // once while the button's call never comes.
    Run("lan = function() return 'En' end failImage = true");
    StartImageHelper(true, true, Transition::SpriteSwap);
    EXPECT_EQ(Count("ChangeImageSpriteLan"), 1);
    EXPECT_EQ(Count("ChangeButtonSpritesLan"), 0);
}

struct TransCase {
    const char* name;
    const char* trans; // the script's TransUIText body
    const char* shown;
};
// Only a Lua string is taken, the empty one included, which blanks the label. The number 5 is not
// turned into text, and the label keeps what it had.
const TransCase kTransCases[] = {
    {"text", "return 'Ship'", "Ship"},
    {"empty text", "return ''", ""},
    {"number", "return 5", "船"},
    {"nil", "return nil", "船"},
    {"table", "return {}", "船"},
    {"error", "error('broken', 0)", "船"},
};

TEST_F(LanguageHelperTest, ATextResultReplacesTheTextAndAnythingElseKeepsIt)
{
    Run("lan = function() return 'En' end");
    for (const auto& c : kTransCases) {
        SCOPED_TRACE(c.name);
        // Only trans is replaced. TransUIText stays the same function, so a cached reference sees
        // the new answer too.
        Run(std::string("trans = function(text) ") + c.trans + " end");
        EXPECT_EQ(TextAfterStart("船"), c.shown);
    }
}

TEST_F(LanguageHelperTest, AMissingTranslationIsLoggedAndKeepsTheText)
{
    Run("lan = function() return 'En' end TransUIText = nil");
    std::vector<std::string> warnings;
    // The hook captures a local list by reference and is removed before the list is compared.
    const int32_t hook = Engine::Application::AddLogMessageReceived(
        [&](const std::string& message, const std::string&, Engine::LogType type) {
            if (type == Engine::LogType::Warning) warnings.push_back(message);
        });
    EXPECT_EQ(TextAfterStart("船"), "船");
    Engine::Application::RemoveLogMessageReceived(hook);
    // A missing function ends in exactly one warning, not in an exception.
    EXPECT_EQ(warnings, std::vector<std::string> {"Lua function TransUIText not exists"});
}

TEST_F(LanguageHelperTest, ARemadeHostIsAskedAfresh)
{
    Run("lan = function() return 'En' end");
    EXPECT_TRUE(MultilanguageBase::IsNeedTranslate());
    StartImageHelper(true, true, Transition::SpriteSwap);
    ASSERT_EQ(Count("ChangeImageSpriteLan"), 1);
    // A copy of the old reference, kept to see it die with its host.
    const Lua::LuaFunction before = MultilanguageBase::funcGetLan;
    Engine::SceneManager::LoadScene(2);
    Frames(1);
    // Stops here if the old function still lives, since the checks below would then not show that
    // the references were renewed.
    ASSERT_FALSE(before.IsAlive());

    // The new host's functions are the ones called, the image references' too.
    SteerScripts();
    Run("lan = function() return 'Fr' end");
    StartImageHelper(true, true, Transition::SpriteSwap);
    EXPECT_EQ(MultilanguageBase::funcGetLan.GetLuaState(), State().L());
    EXPECT_EQ(MultilanguageImageHelper::funcChangeImageSpriteLan.GetLuaState(), State().L());
    EXPECT_EQ(MultilanguageImageHelper::funcChangeButtonSpritesLan.GetLuaState(), State().L());
    // One and not two: the calls of the first helper were noted in the old host's state.
    EXPECT_EQ(Count("ChangeImageSpriteLan"), 1);
    EXPECT_EQ(Count("ChangeButtonSpritesLan"), 1);
    // The renewed reference is in use, so a change in the new state alone turns the answer round.
    Run("lan = function() return 'Zh_cn' end");
    EXPECT_FALSE(MultilanguageBase::IsNeedTranslate());
}

TEST_F(LanguageHelperTest, ScriptsSetUpAHelperThroughItsFields)
{
    Run("lan = function() return 'En' end");
    auto object = Engine::GameObject::CreateUI("Sprites");
    // While the object is inactive the helper does not start, which leaves the script time to fill
    // its fields.
    object->SetActive(false);
    auto helper = object->AddComponent<MultilanguageImageHelper>();
    auto button = object->AddComponent<Engine::UI::Button>();
    button->transition = Transition::SpriteSwap;
    Lua::Push(State().L(), helper);
    lua_setglobal(State().L(), "helper");
    Lua::Push(State().L(), button);
    lua_setglobal(State().L(), "button");
    Lua::Push(State().L(), object->transform());
    lua_setglobal(State().L(), "helperTransform");
    Run(R"(
        helper.button = button
        helper.highlightPath, helper.pressedPath, helper.disablePath = "h", "p", "d"
        assert(helper.image == nil and helper.imagePath == "" and helper.button == button)
        assert(MultilanguageImageHelper.IsNeedTranslate == true)
        assert(type(MultilanguageBase.funcGetLan) == "function")
    )");
    object->SetActive(true);
    Frames(1);
    // The script left image nil, so only the button's call is made, with the paths it wrote.
    EXPECT_EQ(Count("ChangeImageSpriteLan"), 0);
    ASSERT_EQ(Count("ChangeButtonSpritesLan"), 1);
    EXPECT_EQ(Arg("ChangeButtonSpritesLan", 1, 2), "h");
    EXPECT_EQ(Arg("ChangeButtonSpritesLan", 1, 4), "d");
    // The cached function is static: an instance and the class give the same one.
    Run("assert(helper.funcChangeButtonSpritesLan == MultilanguageImageHelper.funcChangeButtonSpritesLan)");
}

// Runs on a bare player with no main script state. Both helpers start, find nobody to ask, and
// take that as no need to translate.
TEST(LanguageHelper, WithoutAMainStateNothingHappens)
{
    Engine::Player player;
    auto object = Engine::GameObject::CreateUI("Label");
    auto label = object->AddComponent<Engine::UI::Text>();
    label->SetText("船");
    object->AddComponent<MultilanguageTextHelper>()->text = label;
    auto helper = object->AddComponent<MultilanguageImageHelper>();
    helper->image = object->AddComponent<Engine::UI::Image>();
    player.RunFrame();
    EXPECT_EQ(label->text(), "船");
    EXPECT_FALSE(MultilanguageBase::IsNeedTranslate());
}

} // namespace
