/*
 * Binds the whole script type tree into fresh states and checks it from two sides. The first tests
 * look at the tree itself: its dump against a stored golden file, its counts, where names are
 * reachable, and whether a second state gets the same result. The later ones build a small scene
 * in C++ and read, change and break it from scripts, covering values, error texts, destroyed
 * objects and objects handed over through callbacks.
 */
#include "Source/Generate/LuaBinder.h"

#include "Engine/Camera.h"
#include "SDK/InlineSprite/InlineSprite.h"
#include "SDK/Motion/TweenCallbacks.h"
#include "Source/Generate/DelegateFactory.h"
#include "Engine/GameObject.h"
#include "Engine/MonoBehaviour.h"
#include "Engine/Player.h"
#include "Support/ScriptState.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Set SEASHELL_UPDATE_GOLDEN=1 to rewrite this file from the tree as it is built now.
const char* const kGoldenTree = SEASHELL_FIXTURES_DIR "/LuaBinderTree.golden";

// Registrations of the whole tree, less the shell's own classes whose binding classes are still to come.
constexpr int kOwnClassesToCome = 9;
// With nine classes still to come this is 328 - 9 = 319; lower kOwnClassesToCome as their bindings
// are added, or the count test fails.
constexpr int kRegistrations = 328 - kOwnClassesToCome;

// The bind step is the single registration function here, so a state built from this list gets its
// tree from LuaBinder::Bind alone.
ScriptState::Bound WholeTree()
{
    return {&LuaBinder::Bind};
}

// Splits on newlines without keeping them. A final newline adds no empty last line, so texts that
// differ only there give equal lists.
std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// The first difference as a unified-diff hunk with a little context, or "" when the texts agree.
std::string FirstDifference(const std::string& expected, const std::string& actual)
{
    auto want = Lines(expected);
    auto got = Lines(actual);
    size_t at = 0;
    // Stops at the first unequal line or at the end of the shorter text, so both indexings stay in
    // range.
    while (at < want.size() && at < got.size() && want[at] == got[at])
        at++;
    // Both ends must be reached: if one text is merely a prefix of the other, the extra line is
    // still reported as a difference.
    if (at == want.size() && at == got.size()) return "";
    size_t from = at >= 3 ? at - 3 : 0;
    std::string hunk =
        "--- " + std::string(kGoldenTree) + "\n+++ built tree\n@@ line " + std::to_string(at + 1) + " @@\n";
    for (size_t i = from; i < at; i++)
        hunk += " " + want[i] + "\n";
    // When one text has ended, only the other side's line is printed, which shows a pure addition
    // or removal.
    if (at < want.size()) hunk += "-" + want[at] + "\n";
    if (at < got.size()) hunk += "+" + got[at] + "\n";
    return hunk;
}

TEST(LuaBinder, TreeMatchesTheGoldenFile)
{
    ScriptState s(WholeTree());
    std::string tree = s.registrar.DumpTree();
    const char* update = std::getenv("SEASHELL_UPDATE_GOLDEN");
    if (update && std::string(update) == "1") {
        // Binary mode here and in the read below keeps line endings as they are, so the comparison
        // sees the same bytes on each platform.
        std::ofstream(kGoldenTree, std::ios::binary) << tree;
        // The skip also leaves the test, so a rewriting run is reported as skipped and not as a
        // passed comparison.
        GTEST_SKIP() << "rewrote " << kGoldenTree;
    }
    std::ifstream in(kGoldenTree, std::ios::binary);
    ASSERT_TRUE(in) << "no " << kGoldenTree << "; run with SEASHELL_UPDATE_GOLDEN=1 to write it";
    std::stringstream golden;
    golden << in.rdbuf();
    std::string difference = FirstDifference(golden.str(), tree);
    EXPECT_TRUE(difference.empty()) << difference << "run with SEASHELL_UPDATE_GOLDEN=1 to accept the new tree";
}

TEST(LuaBinder, CountsModulesAndRegistrationsOfBindOnly)
{
    ScriptState s(WholeTree());
    const auto& counts = s.registrar.Counts();
    EXPECT_EQ(counts.modules, 48);
    EXPECT_EQ(counts.registrations, kRegistrations);
    EXPECT_EQ(counts.functions, 148);
}

TEST(LuaBinder, EngineAndLanguageEntriesOfTheGlobalTableAreGlobals)
{
    const char* kGlobals[] = {"ContentType", "InputType", "PointerEventData", "RaycastResult", "EventSystem",
        "SubmitEvent", "WebRequest", "WebRequestAsyncOperation", "UploadHandler", "DownloadHandler",
        "CertificateHandler", "DownloadHandlerBuffer", "Camera", "GameObject", "Application", "SleepTimeout", "KeyCode",
        "Space", "Resources", "FontStyle", "TextClipping", "TextAnchor", "Dictionary_string_object",
        "Dictionary_string_string", "Uri", "GC", "File", "FileInfo", "Directory", "Config", "LuaManager"};
    ScriptState s(WholeTree());
    for (const char* name : kGlobals) {
        SCOPED_TRACE(name);
        // rawget bypasses any metatable on the global table, so the name must really be stored
        // there and cannot be supplied by a lookup handler.
        EXPECT_TRUE(s.True(std::string("type(rawget(_G, '") + name + "')) == 'table'"));
    }
}

TEST(LuaBinder, ModuleEntriesAreReachedOnlyThroughTheirModule)
{
    struct Case {
        const char* expression;
    };
    // The first rows follow full module paths. The last five make sure that module classes do not
    // leak into the global table, and that the global GameObject is not repeated inside Engine.
    const Case kCases[] = {
        {"type(Engine.UI.Text) == 'table'"},
        {"type(Engine.UI.Dropdown.DropdownEvent) == 'table'"},
        {"type(Engine.UI.InputField.OnChangeEvent) == 'table'"},
        {"type(Engine.Events.Event_string) == 'table'"},
        {"type(Engine.Transform) == 'table'"},
        {"type(System.IO.Path) == 'table'"},
        {"type(System.Collections.Generic.List_int) == 'table'"},
        {"type(Motion.Tweening.Core.Easing.EaseManager) == 'table'"},
        {"type(Channel.UserInfo) == 'table'"},
        {"Button8Y == nil"},
        {"Text == nil"},
        {"Transform == nil"},
        {"MonoBehaviour == nil"},
        {"Engine.GameObject == nil"},
    };
    ScriptState s(WholeTree());
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.expression);
        EXPECT_TRUE(s.True(c.expression));
    }
}

TEST(LuaBinder, ConfigIsAGlobalClass)
{
    ScriptState s(WholeTree());
    EXPECT_TRUE(s.True("Config.New() ~= nil and type(Config.New().VersionCode) == 'number'"));
}

TEST(LuaBinder, TwoStatesSeeTheSameTree)
{
    // Subclasses come before their bases; in the first state of a process the bases are still
    // unnamed when their subclasses are registered, in the second they are not.
    const char* kReaches = R"lua(
        local function reaches(class, base)
            while class ~= nil do
                if rawequal(class, base) then return true end
                class = rawget(class, ".base")
            end
            return false
        end
        return reaches(InlineSpriteManager, Engine.MonoBehaviour) and reaches(LuaManager, Engine.Component)
            and reaches(Engine.UI.Text, Engine.Behaviour) and reaches(Skeleton.Engine.SkeletonGraphic, Engine.Object)
    )lua";
    // Both states stay alive together and the order matters: the first is bound while base classes
    // may still be unnamed, the second after they have been named.
    ScriptState login(WholeTree());
    ScriptState main(WholeTree());
    EXPECT_EQ(login.registrar.DumpTree(), main.registrar.DumpTree());
    for (ScriptState* s : {&login, &main}) {
        // The chunk is wrapped in a function that is called at once, since True takes an
        // expression and the chunk holds statements.
        EXPECT_TRUE(s->True(std::string("(function() ") + kReaches + " end)()"));
        EXPECT_TRUE(s->True("Button8Y == nil and type(Engine.UI.Text) == 'table'"));
    }
}

TEST(LuaBinder, LogsTheRegistrationTimeOncePerState)
{
    const std::string kLine = "Register lua type cost time: ";
    for (int i = 0; i < 2; i++) {
        SCOPED_TRACE(i);
        // Capture has to start before the state is built, because the binding runs and logs inside
        // the constructor.
        testing::internal::CaptureStderr();
        ScriptState s(WholeTree());
        std::string log = testing::internal::GetCapturedStderr();
        size_t at = log.find(kLine);
        ASSERT_NE(at, std::string::npos) << log;
        // Searching again from one character past the first hit finds a second log line if there
        // is one.
        EXPECT_EQ(log.find(kLine, at + 1), std::string::npos) << log;
        // Cuts out the text between the label and the line end. With the 29-character label at 0
        // and the newline at 33, the length is 33 - 0 - 29 = 4, as for "0.25".
        std::string seconds = log.substr(at + kLine.size(), log.find('\n', at) - at - kLine.size());
        EXPECT_GE(std::stod(seconds), 0.0) << seconds;
    }
}

struct Probe : Engine::MonoBehaviour { };

// A scene built in C++ and read and changed from a script through the engine's binding classes.
struct EngineWrapsTest : ::testing::Test {
    // Members are built in this order and destroyed in reverse, so the player exists before the
    // state and the scene objects and outlives them.
    Engine::Player player;
    ScriptState s {WholeTree()};
    std::shared_ptr<Engine::GameObject> ship = Engine::GameObject::Create("ship");
    std::shared_ptr<Engine::GameObject> mast = Engine::GameObject::Create("mast");
    std::shared_ptr<Probe> probe;

    void SetUp() override
    {
        ship->SetTag("Player");
        mast->transform()->SetParent(ship->transform());
        probe = ship->AddComponent<Probe>();
        // Probe is private to this test and has no binding class, so it is handed to the script as
        // its base type.
        s.SetGlobal("probe", std::static_pointer_cast<Engine::MonoBehaviour>(probe));
        // Later tests use these two globals, so a script error here must stop the test at once.
        ASSERT_EQ(s.Run("ship = GameObject.Find('ship') mast = GameObject.Find('mast')"), "");
    }
};

TEST_F(EngineWrapsTest, ScriptsReadTheScene)
{
    const char* kTrue[] = {
        "ship.name == 'ship'",
        "tostring(ship) == 'ship (GameObject)'",
        "GameObject.FindWithTag('Player') == ship",
        "GameObject.Find('nothing') == nil",
        "ship.tag == 'Player' and ship:CompareTag('Player') and not ship:CompareTag('player')",
        "ship.layer == 0 and ship.activeSelf and ship.activeInHierarchy",
        "ship.transform.childCount == 1",
        "ship.transform:GetChild(0) == mast.transform",
        "ship.transform:Find('mast').gameObject == mast",
        "mast.transform.parent == ship.transform and mast.transform.root == ship.transform",
        "ship.transform.parent == nil",
        "probe.gameObject == ship and probe.transform == ship.transform and probe.tag == 'Player'",
        "probe.enabled and probe.isActiveAndEnabled",
        "getmetatable(ship.transform.position) == Vector3",
        "ship.transform.localScale.x == 1",
    };
    for (const char* expression : kTrue) {
        SCOPED_TRACE(expression);
        EXPECT_TRUE(s.True(expression));
    }
}

TEST_F(EngineWrapsTest, ScriptsChangeTheScene)
{
    struct Case {
        const char* change;
        const char* check;
    };
    // Rows run in order on one scene and build on each other. The ship moves to (1, 2, 3), so the
    // mast at local y 1 ends at 2 + 1 = 3, and translating by 1 takes the ship's x from 1 to 2. A
    // layer of 5.9 is cut to 5. The mast stays inactive from its row on, yet still counts as a
    // child.
    const Case kCases[] = {
        {"ship.layer = 5.9", "ship.layer == 5"},
        {"ship.tag = 'Boat'", "probe.tag == 'Boat' and GameObject.FindWithTag('Boat') == ship"},
        {"ship.name = 'hull'", "GameObject.Find('hull') == ship"},
        {"ship.transform.position = Vector3.New(1, 2, 3)", "mast.transform.position.y == 2"},
        {"mast.transform.localPosition = Vector3.New(0, 1, 0)", "mast.transform.position.y == 3"},
        {"ship.transform:Translate(Vector3.New(1, 0, 0))", "ship.transform.position.x == 2"},
        {"mast:SetActive(false)", "not mast.activeSelf and GameObject.Find('mast') == nil"},
        {"probe.enabled = false", "not probe.isActiveAndEnabled"},
        {"mast.transform.parent = nil", "ship.transform.childCount == 0"},
        {"mast.transform:SetParent(ship.transform, false)", "ship.transform.childCount == 1"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.change);
        EXPECT_EQ(s.Run(c.change), "");
        EXPECT_TRUE(s.True(c.check));
    }
}

struct ErrorCase {
    const char* code;
    const char* message;
};

// Runs each snippet and looks for the message as a part of the error, so position prefixes and
// other surrounding text may vary. Code that succeeds gives an empty error and fails.
void ExpectErrors(ScriptState& s, const std::vector<ErrorCase>& cases)
{
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        std::string error = s.Run(c.code);
        EXPECT_NE(error.find(c.message), std::string::npos) << error;
    }
}

TEST_F(EngineWrapsTest, BindingErrorsKeepTheirTexts)
{
    // Argument counts include the object itself: ship:SetActive() passes one argument,
    // ship.SetActive(true) passes one that is not the object, and Rotate with two values counts as
    // three.
    ExpectErrors(s,
        {
            {"ship:SetActive()", "no overload for method takes '1' arguments"},
            {"ship.SetActive(true)", "no overload for method takes '1' arguments"},
            {"GameObject.SetActive(nil, true)", "object reference is null"},
            {"ship.transform:GetChild('x')", "number expected, got string"},
            {"ship.transform:SetParent(ship)", "Transform expected, got GameObject"},
            {"GameObject.Find({})", "string expected, got table"},
            {"ship.activeSelf = false", "read-only"},
            {"ship.transform:Rotate(Vector3.New(0, 1, 0), 5)", "no overload for method takes '3' arguments"},
        });
}

TEST_F(EngineWrapsTest, DestroyedObjectsReadAsNil)
{
    // The native object is destroyed and the C++ references are dropped, while the script globals
    // still refer to it. Property access then reports a nil value to index, and a method call
    // reports a null reference.
    Engine::Object::DestroyImmediate(ship);
    ship.reset();
    probe.reset();
    ExpectErrors(s,
        {
            {"local n = ship.name", "attempt to index name on a nil value"},
            {"local t = ship.transform", "attempt to index transform on a nil value"},
            {"local e = probe.enabled", "attempt to index enabled on a nil value"},
            {"ship:SetActive(true)", "object reference is null"},
        });
    // The metamethod is called directly because the == operator never consults it when one side is
    // nil; the two types differ, so the result would be false.
    EXPECT_TRUE(s.True("GameObject.__eq(ship, nil) and GameObject.Find('ship') == nil"));
}

// Engine and library objects the shell has no binding class for still reach scripts with the class
// the tree names for them: its metatable, its bases' members, and its name in type errors.
TEST_F(EngineWrapsTest, OutsideObjectsThroughCallbacksCarryTheirClass)
{
    DelegateFactory::Init();
    auto camera = ship->AddComponent<Engine::Camera>();
    ASSERT_EQ(s.Run("seen = {}\n"
                    "onCamera = Engine.Camera.CameraCallback(function(c) seen.camera = c end)\n"
                    "onGroup = System.Action_InlineSpriteGroup(function(g) seen.group = g end)\n"
                    "onTween = System.Action_Motion_Tweening_Tween(function(t) seen.tween = t end)\n"),
        "");
    // Eval turns the script's callback into a native one, which is called here with a plain
    // pointer and below with shared pointers. The script functions store their argument in seen,
    // so the checks can look at it after the call.
    s.Eval<Engine::Camera::CameraCallback>("onCamera")(camera.get());
    s.Eval<System::Action_InlineSpriteGroup>("onGroup")(std::make_shared<InlineSpriteGroup>());
    s.Eval<System::Action_Motion_Tweening_Tween>("onTween")(std::make_shared<Motion::Tweening::Tween>());
    const char* kTrue[] = {
        "getmetatable(seen.camera) == Camera",
        "seen.camera.enabled and seen.camera.isActiveAndEnabled",
        "seen.camera.gameObject == ship and seen.camera.transform == ship.transform",
        "getmetatable(seen.group) == InlineSpriteGroup",
        "getmetatable(seen.tween) == Motion.Tweening.Tween",
    };
    for (const char* expression : kTrue) {
        SCOPED_TRACE(expression);
        EXPECT_TRUE(s.True(expression));
    }
    // Type errors name the class by its last part, so Motion.Tweening.Tween appears as Tween.
    ExpectErrors(s,
        {
            {"ship.transform:SetParent(seen.camera)", "Transform expected, got Camera"},
            {"ship.transform:SetParent(seen.tween)", "Transform expected, got Tween"},
            {"seen.camera.enabled = 1", "boolean expected, got number"},
        });
}

} // namespace
