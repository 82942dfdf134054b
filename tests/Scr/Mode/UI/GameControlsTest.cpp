// The game's own variants of the engine's button, text and scroll view, and how scripts see them.

#include "Scr/Mode/UI/Button8Y.h"
#include "Scr/Mode/UI/ScrollRect8Y.h"
#include "Scr/Mode/UI/Text8Y.h"

#include "Engine/Application.h"
#include "Engine/GameObject.h"
#include "Engine/Player.h"
#include "Engine/RectTransform.h"
#include "Engine/UI/Canvas.h"
#include "Lua/LuaBoxedValue.h"
#include "Source/Generate/LuaBinder.h"
#include "Support/ScriptState.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// The labels are shown and hidden by scale, not by the active flag, so the tests compare scales
// with these two values.
const Engine::Vector3 kShown {1.0f, 1.0f, 1.0f};
const Engine::Vector3 kHidden {0.0f, 0.0f, 0.0f};

// A canvas of 1136 x 640 with a script state bound beside it. Members are built in the order
// written, so the player exists before the canvas object, and that object before the component
// added to it.
struct Controls : ::testing::Test {
    Engine::Player player;
    std::shared_ptr<Engine::GameObject> canvasObject = Engine::GameObject::CreateUI("Canvas");
    std::shared_ptr<Engine::Canvas> canvas = canvasObject->AddComponent<Engine::Canvas>();
    ScriptState s {ScriptState::Bound {&LuaBinder::Bind}};

    void SetUp() override
    {
        std::static_pointer_cast<Engine::RectTransform>(canvasObject->transform())->SetSizeDelta({1136, 640});
    }
    // The playing flag is shared by the whole process. The editor test turns it off, so it is put
    // back here even when that test fails.
    void TearDown() override { Engine::Application::SetIsPlaying(true); }

    std::shared_ptr<Engine::GameObject> Element(const std::string& name, Engine::Vector2 size = {100, 20},
        const std::shared_ptr<Engine::GameObject>& parent = nullptr)
    {
        auto object = Engine::GameObject::CreateUI(name);
        object->transform()->SetParent((parent ? parent : canvasObject)->transform());
        std::static_pointer_cast<Engine::RectTransform>(object->transform())->SetSizeDelta(size);
        return object;
    }

    // A button made inactive so its labels are set before its creation step, then activated.
    std::shared_ptr<Button8Y> LabelledButton(bool withOn, bool withOff, bool interactable)
    {
        auto object = Element("Button", {160, 60});
        object->SetActive(false);
        auto button = object->AddComponent<Button8Y>();
        // The qualified call runs the engine's own setter and bypasses the game's variant. The
        // labels are thus first arranged by the creation step and not by this line.
        button->Engine::UI::Button::SetInteractable(interactable);
        if (withOn) button->m_Interactable1TextTF = Label("On", object);
        if (withOff) button->m_Interactable0TextTF = Label("Off", object);
        // Activation triggers the creation step, so the labels and the interactable state have to
        // be in place before it.
        object->SetActive(true);
        return button;
    }
    std::shared_ptr<Engine::Transform> Label(const std::string& name, const std::shared_ptr<Engine::GameObject>& parent)
    {
        auto label = Element(name, {100, 20}, parent);
        // Labels start inactive at scale 1. A test can then tell a button that arranged them from
        // one that left them alone.
        label->SetActive(false);
        labels.push_back(label);
        return label->transform();
    }
    // Owns the labels for the tests, since the button's own references are weak and have to be
    // locked before use.
    std::vector<std::shared_ptr<Engine::GameObject>> labels;
};

// Creation switches both labels on and leaves the choice to scale. Afterwards each change of
// interactable from a script swaps the two scales, in both directions.
TEST_F(Controls, ButtonWithBothLabelsShowsTheOneForItsState)
{
    auto button = LabelledButton(true, true, false);
    auto on = button->m_Interactable1TextTF.lock();
    auto off = button->m_Interactable0TextTF.lock();
    EXPECT_TRUE(on->gameObject()->activeSelf());
    EXPECT_TRUE(off->gameObject()->activeSelf());
    EXPECT_EQ(on->localScale(), kHidden);
    EXPECT_EQ(off->localScale(), kShown);

    s.SetGlobal("button", button);
    ASSERT_EQ(s.Run("button.interactable = true"), "");
    EXPECT_TRUE(button->interactable());
    EXPECT_EQ(on->localScale(), kShown);
    EXPECT_EQ(off->localScale(), kHidden);
    EXPECT_TRUE(s.True("button.interactable"));
    ASSERT_EQ(s.Run("button.interactable = false"), "");
    EXPECT_EQ(on->localScale(), kHidden);
    EXPECT_EQ(off->localScale(), kShown);
}

// With just one label the button must not touch it, neither at creation nor when interactable
// changes: it stays inactive at scale 1. Otherwise the button would show no text in the state that
// has no label.
TEST_F(Controls, ButtonWithOneLabelIsThePlainButton)
{
    for (bool withOn : {true, false}) {
        SCOPED_TRACE(withOn ? "only the interactable label" : "only the other label");
        // The fixture's list carries over between rounds, so it is emptied to check this round's
        // label alone.
        labels.clear();
        auto button = LabelledButton(withOn, !withOn, true);
        button->SetInteractable(false);
        EXPECT_FALSE(button->interactable());
        for (const auto& label : labels) {
            EXPECT_FALSE(label->activeSelf());
            EXPECT_EQ(label->transform()->localScale(), kShown);
        }
    }
}

TEST_F(Controls, ButtonInTheEditorLeavesItsLabelsAtCreation)
{
    // The flag has to be off before the button is made, because activation inside LabelledButton
    // is what runs the creation step.
    Engine::Application::SetIsPlaying(false);
    auto button = LabelledButton(true, true, true);
    for (const auto& label : labels) {
        EXPECT_FALSE(label->activeSelf());
        EXPECT_EQ(label->transform()->localScale(), kShown);
    }
}

// One row of font and text sizes with the expected pixels per unit. With a fixed font on a canvas
// the answer is the font's own size divided by the text's: 32 / 16 = 2 and 24 / 48 = 0.5. Each
// other row gives 1, including those where either size is zero or negative.
struct PpuCase {
    const char* name;
    bool onCanvas;
    int fontKind; // 0 none, 1 dynamic, 2 fixed
    int fontOwnSize;
    int textSize;
    float ppu;
};
// On a canvas scaled by 2, which the game's text ignores.
const PpuCase kPpu[] = {
    {"no canvas", false, 2, 32, 16, 1},
    {"no font", true, 0, 0, 16, 1},
    {"dynamic font", true, 1, 0, 16, 1},
    {"fixed font", true, 2, 32, 16, 2},
    {"fixed font, larger text", true, 2, 24, 48, 0.5f},
    {"text size 0", true, 2, 32, 0, 1},
    {"font size 0", true, 2, 0, 16, 1},
    {"negative text size", true, 2, 32, -4, 1},
};

// Kind 0 gives a text with no font at all. Otherwise only kind 1 makes the font dynamic, and the
// size is the font's own, not the text's.
std::shared_ptr<Engine::Font> FontOf(int kind, int size)
{
    if (kind == 0) return nullptr;
    return std::make_shared<Engine::Font>("Font", size, kind == 1);
}

TEST_F(Controls, TextPixelsPerUnit)
{
    // A scale other than 1 is needed here, or a dynamic font would give 1 whether or not the
    // canvas was taken into account.
    canvas->scaleFactor = 2;
    for (const auto& c : kPpu) {
        SCOPED_TRACE(c.name);
        // The loose object has no canvas above it, which is the only thing that sets the first row
        // apart from the "fixed font" row.
        auto object = c.onCanvas ? Element("Text") : Engine::GameObject::CreateUI("Loose");
        auto text = object->AddComponent<Text8Y>();
        text->font = FontOf(c.fontKind, c.fontOwnSize);
        text->fontSize = c.textSize;
        EXPECT_FLOAT_EQ(text->pixelsPerUnit(), c.ppu);
        // The same number is read through the binding, so scripts must see the game's value and
        // not the engine's.
        s.SetGlobal("text", text);
        EXPECT_FLOAT_EQ(s.Eval<float>("text.pixelsPerUnit"), c.ppu);
    }
    // The engine's text follows the canvas for a dynamic font.
    auto plain = Element("Plain")->AddComponent<Engine::UI::Text>();
    plain->font = FontOf(1, 0);
    EXPECT_FLOAT_EQ(plain->pixelsPerUnit(), 2);
}

TEST_F(Controls, PixelsPerUnitIsReadOnly)
{
    s.SetGlobal("text", Element("Text")->AddComponent<Text8Y>());
    // Any error text passes; the rule is only that the assignment is refused.
    EXPECT_NE(s.Run("text.pixelsPerUnit = 3"), "");
}

TEST_F(Controls, GenerationSettingsTakeTheSizesOnlyFromADynamicFont)
{
    for (int kind : {1, 2}) {
        SCOPED_TRACE(kind == 1 ? "dynamic" : "fixed");
        auto object = Element("Text", {200, 50});
        std::static_pointer_cast<Engine::RectTransform>(object->transform())->SetPivot({0, 1});
        auto text = object->AddComponent<Text8Y>();
        text->font = FontOf(kind, 32);
        text->fontSize = 16;
        text->resizeTextMinSize = 8;
        text->resizeTextMaxSize = 20;
        text->alignment = Engine::TextAnchor::MiddleCenter;
        text->lineSpacing = 1.5f;
        s.SetGlobal("text", text);
        // The settings are asked for extents of 300 x 60 while the element is 200 x 50, so the
        // test can tell that the argument is used and not the rectangle.
        const auto settings =
            s.Eval<Engine::TextGenerationSettings>("text:GetGenerationSettings(Vector2.New(300, 60))");
        // A fresh settings object supplies the values expected for a fixed font, whose three size
        // fields are left as constructed.
        const Engine::TextGenerationSettings defaults;
        EXPECT_EQ(settings.generationExtents, Engine::Vector2(300, 60));
        EXPECT_EQ(settings.fontSize, kind == 1 ? 16 : defaults.fontSize);
        EXPECT_EQ(settings.resizeTextMinSize, kind == 1 ? 8 : defaults.resizeTextMinSize);
        EXPECT_EQ(settings.resizeTextMaxSize, kind == 1 ? 20 : defaults.resizeTextMaxSize);
        // The scale is the text's own pixels per unit: 1 for the dynamic font in spite of any
        // canvas, and 32 / 16 = 2 for the fixed one.
        EXPECT_FLOAT_EQ(settings.scaleFactor, kind == 1 ? 1 : 2);
        EXPECT_EQ(settings.textAnchor, Engine::TextAnchor::MiddleCenter);
        EXPECT_EQ(settings.pivot, Engine::Vector2(0, 1));
        EXPECT_EQ(settings.font, text->font);
        EXPECT_FLOAT_EQ(settings.lineSpacing, 1.5f);
        EXPECT_FALSE(settings.updateBounds);
    }
}

TEST_F(Controls, TextMeshKeepsGeneratedPixelsAndSnapsToWholePixels)
{
    // A fixed font at twice the text's size: the engine's text halves the generated positions.
    auto game = Element("Game", {100, 20})->AddComponent<Text8Y>();
    auto plain = Element("Plain", {100, 20})->AddComponent<Engine::UI::Text>();
    // Both texts go through the base pointer with equal settings, so a difference in their meshes
    // comes from the class alone.
    for (auto* text : {static_cast<Engine::UI::Text*>(game.get()), plain.get()}) {
        text->font = FontOf(2, 32);
        text->fontSize = 16;
        text->SetText("ab");
        text->Rebuild();
    }
    // Each character is a quad of 4 vertices and 6 indices, so two characters give 8 and 12.
    ASSERT_EQ(game->mesh().currentVertCount(), 8);
    EXPECT_EQ(game->mesh().currentIndexCount(), 12);
    // The top left corner of a 100 x 20 box around its centre is (-50, 10). The engine's text
    // divides that by its 2 pixels per unit and gets (-25, 5).
    EXPECT_EQ(game->mesh().vertices()[0].position, Engine::Vector3(-50, 10, 0));
    EXPECT_EQ(plain->mesh().vertices()[0].position, Engine::Vector3(-25, 5, 0));

    // Half-pixel corners on a pixel-perfect canvas move by the first vertex's snap.
    canvas->pixelPerfect = true;
    // Odd sizes put the top left corner at (-50.5, 10.5), halfway between pixels.
    auto odd = Element("Odd", {101, 21})->AddComponent<Text8Y>();
    odd->font = FontOf(1, 0);
    odd->fontSize = 16;
    odd->SetText("ab");
    odd->Rebuild();
    ASSERT_EQ(odd->mesh().currentVertCount(), 8);
    // Snapping takes the corner to (-51, 11), a shift of -0.5 and +0.5. Vertex 5 belongs to the
    // second character and must carry the same shift, so the spacing between characters is kept.
    EXPECT_EQ(odd->mesh().vertices()[0].position, Engine::Vector3(-51, 11, 0));
    EXPECT_EQ(odd->mesh().vertices()[5].position, Engine::Vector3(-51 + 16, 11, 0));

    // A changed text is laid out again for the next build.
    odd->SetText("abc");
    odd->Rebuild();
    EXPECT_EQ(odd->mesh().currentVertCount(), 12);

    // No font is assigned, so even a text with characters builds an empty mesh.
    auto bare = Element("Bare")->AddComponent<Text8Y>();
    bare->SetText("ab");
    bare->Rebuild();
    EXPECT_EQ(bare->mesh().currentVertCount(), 0);
}

TEST_F(Controls, ScrollViewSkipsItsAfterFrameWorkAtScaleZero)
{
    struct ScaleCase {
        // The expected count covers two frames: 2 when the work after each frame ran, 0 when both
        // were skipped.
        const char* name;
        Engine::Vector3 own, parent;
        int settled;
    };
    // Only a horizontal scale of zero stops the work, whether it is the view's own or comes from
    // the page around it. A view that is flat vertically still does it in both frames.
    const ScaleCase cases[] = {
        {"shown", {1, 1, 1}, {1, 1, 1}, 2},
        {"scaled to nothing", {0, 1, 1}, {1, 1, 1}, 0},
        {"inside a page scaled to nothing", {1, 1, 1}, {0, 0, 0}, 0},
        {"flat vertically", {1, 0, 1}, {1, 1, 1}, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto page = Element("Page", {1136, 640});
        page->transform()->SetLocalScale(c.parent);
        auto view = Element("View", {400, 300}, page);
        view->transform()->SetLocalScale(c.own);
        auto scroll = view->AddComponent<ScrollRect8Y>();
        player.RunFrame();
        player.RunFrame();
        EXPECT_EQ(scroll->settledFrames(), c.settled);
    }
}

TEST_F(Controls, ScriptsSeeTheControlsInTheUIModule)
{
    EXPECT_TRUE(s.True("Engine.UI.ScrollRect8Y ~= nil and Engine.UI.Empty4Raycast ~= nil"));
    EXPECT_TRUE(s.True("Engine.UI.Button8Y ~= nil and Engine.UI.Text8Y ~= nil"));
    s.SetGlobal("view", Element("View")->AddComponent<ScrollRect8Y>());
    // The name in tostring shows that the view reaches scripts as the game's type and not as the
    // engine's scroll view.
    EXPECT_TRUE(s.True("tostring(view):find('ScrollRect8Y') ~= nil"));
}

} // namespace
