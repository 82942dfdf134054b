// The screen widgets over the 1136 x 640 reference canvas, on the screens the game meets.

#include "Scr/Mode/ButtonImage.h"
#include "Scr/Mode/DebugUILine.h"
#include "Scr/Mode/Gradient.h"
#include "Scr/Mode/HpHleper.h"
#include "Scr/Mode/MaskControl.h"
#include "Scr/Mode/SetPanelSize.h"
#include "Scr/Mode/UI/Empty4Raycast.h"

#include "Engine/GameObject.h"
#include "Engine/Player.h"
#include "Engine/RectTransform.h"
#include "Engine/Screen.h"
#include "Engine/Shader.h"
#include "Engine/SpriteRenderer.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/CanvasScaler.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Source/Generate/LuaBinder.h"
#include "Support/ScriptState.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using Engine::Vector4;

// A player and a reference canvas with a scaler. The canvas is built by a static function because
// it initialises a member, before the test body can run.
struct Widgets : ::testing::Test {
    Engine::Player player;
    std::shared_ptr<Engine::GameObject> canvas = ReferenceCanvas();

    static std::shared_ptr<Engine::GameObject> ReferenceCanvas()
    {
        auto root = Engine::GameObject::CreateUI("Canvas");
        root->AddComponent<Engine::Canvas>();
        root->AddComponent<Engine::UI::CanvasScaler>();
        auto placed = std::static_pointer_cast<Engine::RectTransform>(root->transform());
        placed->SetSizeDelta({1136, 640});
        return root;
    }
    std::shared_ptr<Engine::GameObject> Element(
        const std::string& name, Engine::Vector2 size, const std::shared_ptr<Engine::GameObject>& parent = nullptr)
    {
        auto object = Engine::GameObject::CreateUI(name);
        object->transform()->SetParent((parent ? parent : canvas)->transform());
        std::static_pointer_cast<Engine::RectTransform>(object->transform())->SetSizeDelta(size);
        return object;
    }
    static Engine::Vector2 Size(const std::shared_ptr<Engine::GameObject>& object)
    {
        // Reads the resulting rectangle, not the size delta, so a test sees the size the element
        // really ends up with.
        return std::static_pointer_cast<Engine::RectTransform>(object->transform())->rect().size();
    }
};

void ExpectNear(Vector4 actual, Vector4 expected)
{
    for (int i = 0; i < 4; ++i)
        EXPECT_NEAR(actual[i], expected[i], 1e-3) << "component " << i;
}

// One screen shape with the mask's position in pixels and the values it should yield. The clip
// rectangle is left, bottom, right, top in reference units around the canvas centre, so right -
// left is 200 and top - bottom is 100.
struct MaskCase {
    const char* name;
    int width, height;
    Engine::Vector2 at; // the mask's position in screen pixels
    float posX, posY;
    Vector4 clipPos;
};
// A 200 x 100 mask on each branch of the screen's shape.
const MaskCase kMasks[] = {
    {"4:3, narrow", 1024, 768, {612, 434}, 678.9375f, 434, {10.9375f, 5.46875f, 210.9375f, 105.46875f}},
    {"wide", 2340, 1080, {1270, 590}, 1270, 349.6296f, {-40.7407f, -20.3704f, 159.2593f, 79.6296f}},
    {"reference", 1136, 640, {668, 370}, 668, 370, {0, 0, 200, 100}},
};

TEST_F(Widgets, MaskClipsItsSubtreeInReferenceUnits)
{
    // The mask needs this shader to exist before Initialized, as does dirTransform, which names
    // the subtree to be clipped.
    auto shader = Engine::Shader::Create("UIMaskChild");
    for (const auto& c : kMasks) {
        SCOPED_TRACE(c.name);
        Engine::Screen::SetResolution(c.width, c.height);
        auto maskObject = Element("Mask", {200, 100});
        maskObject->transform()->SetPosition({c.at.x, c.at.y, 0});
        auto list = Element("List", {200, 400}, maskObject);
        auto icon = Element("Icon", {50, 50}, list)->AddComponent<Engine::UI::Image>();
        auto label = Element("Label", {50, 20}, list)->AddComponent<Engine::UI::Text>();
        auto hidden = Element("Hidden", {50, 20}, list);
        auto hiddenImage = hidden->AddComponent<Engine::UI::Image>();
        // An inactive element is passed over: it still has no material after Initialized.
        hidden->SetActive(false);
        auto mask = maskObject->AddComponent<MaskControl>();
        mask->dirTransform = list->transform();

        mask->Initialized();

        EXPECT_FLOAT_EQ(mask->w, 200);
        EXPECT_FLOAT_EQ(mask->h, 100);
        EXPECT_FLOAT_EQ(mask->vieW, static_cast<float>(c.width));
        EXPECT_FLOAT_EQ(mask->vieH, static_cast<float>(c.height));
        EXPECT_NEAR(mask->posX, c.posX, 1e-3);
        EXPECT_NEAR(mask->posY, c.posY, 1e-3);
        ExpectNear(mask->clipPos, c.clipPos);
        ASSERT_TRUE(icon->material());
        EXPECT_EQ(icon->material()->shader(), shader);
        // The graphics share one material, so a threshold set once on it reaches all of them.
        EXPECT_EQ(label->material(), icon->material());
        ExpectNear(icon->material()->GetVector("_ClipPos"), c.clipPos);
        EXPECT_FALSE(hiddenImage->material());

        mask->SetClipThreshold(1, 2, 3, 4);
        ExpectNear(icon->material()->GetVector("_ClipThreshold"), {1, 2, 3, 4});
        // Clearing takes the root object of the subtree and removes the material from the graphics
        // below it.
        mask->ClearAllChildMaterial(list);
        EXPECT_FALSE(icon->material());
        EXPECT_FALSE(label->material());
    }
}

struct PanelCase {
    const char* name;
    int width, height;
    float safeWidth; // 0: the whole screen
    Engine::Vector2 size;
};
// A panel changes only on a screen wider than 1136 / 640 = 1.775; 1920 / 1080 is just above that.
// The cut-out row loses 0.8 of the 120 pixels outside the safe area: (2340 - 96) * 640 / 1080 is
// about 1329.78. The last two rows keep their own 400 x 300.
const PanelCase kPanels[] = {
    {"cut-out", 2340, 1080, 2220, {1136 * (2340 - 0.8f * 120) * 640 / 1080 / 1136, 640}},
    {"wide, no cut-out", 1920, 1080, 0, {1920.0f * 640 / 1080, 640}},
    {"4:3", 1024, 768, 0, {400, 300}},
    {"reference", 1136, 640, 0, {400, 300}},
};

TEST_F(Widgets, PanelWidensToTheSafeAreaOnWideScreens)
{
    for (const auto& c : kPanels) {
        SCOPED_TRACE(c.name);
        Engine::Screen::SetResolution(c.width, c.height);
        const float safe = c.safeWidth > 0 ? c.safeWidth : static_cast<float>(c.width);
        // The safe area is centred, so a width of 2220 on 2340 pixels leaves 60 on each side. A
        // width of 0 in the table stands for the full screen.
        Engine::Screen::SetSafeArea({(c.width - safe) / 2, 0, safe, static_cast<float>(c.height)});
        auto panel = Element("Panel", {400, 300});
        panel->AddComponent<SetPanelSize>();
        // The panel takes its size during the frame, so the screen and safe area have to be set
        // before it.
        player.RunFrame();
        EXPECT_NEAR(Size(panel).x, c.size.x, 1e-2);
        EXPECT_NEAR(Size(panel).y, c.size.y, 1e-2);
    }
}

TEST_F(Widgets, PanelSizeOnTheCutOutScreenIsAbout1330)
{
    Engine::Screen::SetResolution(2340, 1080);
    Engine::Screen::SetSafeArea({60, 0, 2220, 1080});
    auto panel = Element("Panel", {1136, 640});
    panel->AddComponent<SetPanelSize>();
    player.RunFrame();
    // The widening also applies to a panel that already has the reference size: 1136 grows to
    // about 1329.78.
    EXPECT_NEAR(Size(panel).x, 1330, 0.5f);
}

TEST_F(Widgets, ScreenIsNeverEmpty)
{
    // A zero in either dimension is refused, and the refused call must leave the size as it was.
    EXPECT_THROW(Engine::Screen::SetResolution(0, 0), std::invalid_argument);
    EXPECT_THROW(Engine::Screen::SetResolution(1136, 0), std::invalid_argument);
    EXPECT_EQ(Engine::Screen::width(), 1136);
    EXPECT_EQ(Engine::Screen::height(), 640);
}

TEST_F(Widgets, GradientColoursAQuadTopAndBottom)
{
    auto object = Element("Title", {100, 40});
    auto image = object->AddComponent<Engine::UI::Image>();
    object->AddComponent<Gradient>();
    player.RunFrame();
    // The gradient only alters vertices while a mesh is being built, so the image is rebuilt after
    // the frame and then read.
    image->Rebuild();
    std::vector<Engine::UIVertex> stream;
    image->mesh().GetUIVertexStream(stream);
    ASSERT_EQ(stream.size(), 6u);
    const Engine::Color32 top {253, 240, 192, 255};
    const Engine::Color32 bottom {147, 115, 71, 255};
    // The colour goes by a vertex's place in its group of six, not by its position: places 0, 1
    // and 5 take the first colour and 2, 3 and 4 the second.
    const Engine::Color32 expected[6] = {top, top, bottom, bottom, bottom, top};
    for (size_t i = 0; i < 6; ++i)
        EXPECT_EQ(stream[i].color, expected[i]) << "vertex " << i;
    // The quad's corners stay where the image put them.
    EXPECT_EQ(stream[0].position, Engine::Vector3(-50, -20, 0));
    EXPECT_EQ(stream[2].position, Engine::Vector3(50, 20, 0));
}

TEST_F(Widgets, GradientLeavesATrailingPartialGroup)
{
    auto object = Element("Title", {100, 40});
    object->AddComponent<Gradient>();
    player.RunFrame();
    Engine::UI::VertexHelper vh;
    // Nine vertices are one full group of six and three left over. Those three must keep the
    // default colour and still be in the stream.
    std::vector<Engine::UIVertex> nine(9);
    vh.AddUIVertexTriangleStream(nine);
    object->GetComponent<Gradient>()->ModifyMesh(vh);
    std::vector<Engine::UIVertex> stream;
    vh.GetUIVertexStream(stream);
    ASSERT_EQ(stream.size(), 9u);
    EXPECT_EQ(stream[5].color, (Engine::Color32 {253, 240, 192, 255}));
    for (size_t i = 6; i < 9; ++i)
        EXPECT_EQ(stream[i].color, Engine::UIVertex {}.color) << "vertex " << i;
}

TEST_F(Widgets, InactiveGradientLeavesTheMesh)
{
    auto object = Element("Title", {100, 40});
    auto image = object->AddComponent<Engine::UI::Image>();
    // The component is disabled before the first frame, so the image's plain white must come
    // through the rebuild.
    object->AddComponent<Gradient>()->SetEnabled(false);
    player.RunFrame();
    image->Rebuild();
    std::vector<Engine::UIVertex> stream;
    image->mesh().GetUIVertexStream(stream);
    for (const auto& v : stream)
        EXPECT_EQ(v.color, (Engine::Color32 {255, 255, 255, 255}));
}

TEST_F(Widgets, ButtonImageTakesHitsWhereHalfOpaque)
{
    auto object = Element("Round", {80, 80});
    auto image = object->AddComponent<Engine::UI::Image>();
    object->AddComponent<ButtonImage>();
    // Adding the component changes nothing yet. The threshold of 0.5 is set in the first frame.
    EXPECT_EQ(image->alphaHitTestMinimumThreshold, 0);
    player.RunFrame();
    EXPECT_EQ(image->alphaHitTestMinimumThreshold, 0.5f);
}

TEST_F(Widgets, RaycastOnlyGraphicHasNoMeshAndStaysATarget)
{
    auto object = Element("Blocker", {1136, 640});
    auto blocker = object->AddComponent<Empty4Raycast>();
    // The debug component sits on the same object to show that it adds no geometry to the graphic,
    // which must stay hittable without any mesh.
    object->AddComponent<DebugUILine>();
    blocker->Rebuild();
    EXPECT_FALSE(blocker->useLegacyMeshGeneration);
    EXPECT_TRUE(blocker->raycastTarget);
    EXPECT_EQ(blocker->mesh().currentVertCount(), 0);
    EXPECT_EQ(blocker->mesh().currentIndexCount(), 0);
}

TEST_F(Widgets, HealthBarFillsThroughItsOwnMaterial)
{
    auto bar = Engine::GameObject::Create("Hp");
    auto renderer = bar->AddComponent<Engine::SpriteRenderer>();
    auto shared = Engine::Material::Create(Engine::Shader::Create("HpFill"));
    // The shared material is assigned before Initialized, because the bar then works on the
    // renderer's own instance and not on this one.
    renderer->SetSharedMaterial(shared);
    auto hp = bar->AddComponent<HpHleper>();
    hp->Initialized();
    hp->SetFillAmount(0.25f);
    ASSERT_TRUE(hp->material);
    EXPECT_NE(hp->material, shared);
    EXPECT_EQ(hp->material, renderer->material());
    EXPECT_EQ(hp->material->GetFloat("_FillAmount"), 0.25f);
    // The fill must not reach the shared material, or other bars drawn with it would change too.
    EXPECT_FALSE(shared->HasProperty("_FillAmount"));
}

// Scripts drive the widgets; calls before Initialized, or without what it needs, fail with the
// glue's null-reference error.
struct WidgetScripts : Widgets {
    // Declared in the derived fixture, so the script state is built after the player and canvas
    // and destroyed before them.
    ScriptState s {ScriptState::Bound {&LuaBinder::Bind}};
};

struct NullCase {
    const char* name;
    const char* setup; // Lua, with `mask` and `hp` bound
};
// Each row leaves out one thing, either the call to Initialized or something that call depends on.
// The hp object is made without a sprite renderer throughout.
const NullCase kNullCases[] = {
    {"fill before Initialized", "hp:SetFillAmount(0.5)"},
    {"Initialized without a sprite renderer", "hp:Initialized()"},
    {"subtree before Initialized", "mask:DetectionParentAllChild()"},
    {"threshold before Initialized", "mask:SetClipThreshold(0, 0, 1, 1)"},
    {"Initialized without dirTransform", "mask:Initialized()"},
};

TEST_F(WidgetScripts, MissingPartsRaiseTheNullReferenceError)
{
    // With the shader present, the row without dirTransform can only fail for the missing
    // transform.
    Engine::Shader::Create("UIMaskChild");
    for (const auto& c : kNullCases) {
        SCOPED_TRACE(c.name);
        auto maskObject = Element("Mask", {200, 100});
        s.SetGlobal("mask", maskObject->AddComponent<MaskControl>());
        s.SetGlobal("hp", Engine::GameObject::Create("Hp")->AddComponent<HpHleper>());
        EXPECT_THAT(s.Run(c.setup), ::testing::HasSubstr("object reference is null"));
    }
}

TEST_F(WidgetScripts, MaskWithoutItsShaderRaisesTheNullReferenceError)
{
    s.SetGlobal("mask", Element("Mask", {200, 100})->AddComponent<MaskControl>());
    // Here dirTransform is set and the shader is not created, the reverse of the last row above.
    EXPECT_THAT(s.Run("mask.dirTransform = mask.transform mask:Initialized()"),
        ::testing::HasSubstr("object reference is null"));
}

TEST_F(WidgetScripts, ScriptsInitialiseAndReadTheMask)
{
    Engine::Shader::Create("UIMaskChild");
    auto maskObject = Element("Mask", {200, 100});
    maskObject->transform()->SetPosition({668, 370, 0});
    auto icon = Element("Icon", {50, 50}, maskObject)->AddComponent<Engine::UI::Image>();
    s.SetGlobal("mask", maskObject->AddComponent<MaskControl>());
    // The mask is its own root here, so the icon directly below it gets the material.
    ASSERT_EQ(s.Run("mask.dirTransform = mask.transform\n"
                    "mask:Initialized()\n"
                    "mask:SetClipThreshold(0.1, 0.2, 0.3, 0.4)\n"
                    "clip = mask.clipPos\n"),
        "");
    // At (668, 370) on the reference screen the left edge is 668 - 568 - 100 = 0 and the bottom is
    // 370 - 320 - 50 = 0. The results are whole numbers, so exact comparison in Lua works.
    EXPECT_TRUE(s.True("clip.x == 0 and clip.y == 0 and clip.z == 200 and clip.w == 100"));
    EXPECT_TRUE(s.True("mask.w == 200 and mask.h == 100 and mask.vieW == 1136 and mask.vieH == 640"));
    ASSERT_TRUE(icon->material());
    ASSERT_EQ(s.Run("mask:ClearAllChildMaterial(mask.gameObject)"), "");
    EXPECT_FALSE(icon->material());
}

TEST_F(WidgetScripts, ScriptsFillTheHealthBar)
{
    auto bar = Engine::GameObject::Create("Hp");
    auto renderer = bar->AddComponent<Engine::SpriteRenderer>();
    renderer->SetSharedMaterial(Engine::Material::Create(Engine::Shader::Create("HpFill")));
    s.SetGlobal("hp", bar->AddComponent<HpHleper>());
    // Keeping the material in a global shows that scripts can read and hold it, while the fill is
    // checked on the renderer's own instance.
    ASSERT_EQ(s.Run("hp:Initialized() hp:SetFillAmount(0.75) kept = hp.material"), "");
    EXPECT_EQ(renderer->material()->GetFloat("_FillAmount"), 0.75f);
    EXPECT_TRUE(s.True("kept ~= nil"));
}

} // namespace
