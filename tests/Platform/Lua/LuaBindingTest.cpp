/*
 * Binds a few small classes to a script state and checks the binding templates from both sides.
 * RegisterAll is handed to the fixture's ScriptState, which makes the classes available to scripts
 * under their registered names. Run then executes code and returns its error text, empty on
 * success, while True evaluates an expression. Where C++ and a script must look at the same
 * object, it is passed through a Lua global.
 */
#include "Engine/GameObject.h"
#include "Engine/MonoBehaviour.h"
#include "Engine/Player.h"
#include "Lua/LuaArray.h"
#include "Lua/LuaFileLoaderBase.h"
#include "Lua/LuaInt64.h"
#include "Lua/LuaRegistrar.h"
#include "Lua/LuaValueTypes.h"
#include "Support/ScriptState.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

// A plain class bound with the same templates the shell's classes use.
struct Widget : std::enable_shared_from_this<Widget> {
    Widget() = default;
    explicit Widget(int32_t n)
        : count(n)
    {
    }
    Widget(std::string text, int32_t n)
        : count(n)
        , label(std::move(text))
    {
    }

    int32_t Add(int32_t a, int32_t b) { return a + b; }
    // Each of the three returns a different text, so a script can tell which overload was picked.
    std::string Kind(int32_t) { return "number"; }
    std::string KindText(const std::string&) { return "string"; }
    std::string KindBytes(Engine::ByteArray bytes) { return "bytes:" + std::to_string(bytes ? bytes->size() : 0); }
    int32_t Scale(int32_t v, int32_t factor) { return v * factor; }
    static int32_t Twice(int32_t v) { return v * 2; }
    static std::optional<std::string> Echo(std::optional<std::string> s) { return s; }
    static bool Negate(bool b) { return !b; }
    // Answers -1 for a null array, which keeps it apart from an empty one with size 0.
    static int32_t Size(Engine::ByteArray bytes) { return bytes ? static_cast<int32_t>(bytes->size()) : -1; }
    // The length is given explicitly, as a plain literal would already end at the zero byte.
    // Scripts receive only 'ab', because a returned text is cut there.
    static std::string WithNul() { return std::string("ab\0cd", 5); }
    // Too large for 32 bits: 1099511627776 comes through only if the full 64 bits survive.
    static int64_t Big() { return int64_t(1) << 40; }
    static Engine::Vector3 Up(Engine::Vector3 v) { return v + Engine::Vector3 {0, 1, 0}; }
    static std::shared_ptr<Widget> Same(std::shared_ptr<Widget> w) { return w; }
    // The address of a static stays the same for the whole run, so IsHere can recognise it when a
    // script hands it back.
    static void* Here() { return &shared; }
    static void* Null() { return nullptr; }
    static bool IsHere(void* p) { return p == &shared; }
    int32_t length() const { return count * 10; }

    int32_t count = 0;
    std::string label;
    Engine::ByteArray data;
    static inline int32_t shared = 5;
};

struct Fancy : Widget {
    std::string Shine() { return "shiny " + label; }
};

struct Gadget : Engine::MonoBehaviour {
    int32_t Ping() { return 7; }
    int32_t level = 3;
};

void RegisterAll(Lua::LuaRegistrar& R)
{
    // The subclass first: its base is filled in afterwards.
    {
        auto c = R.Class<Fancy, Widget>("Fancy");
        c.Function<&Fancy::Shine>("Shine");
        c.Constructor<Fancy()>();
        c.ToString();
    }

    {
        auto c = R.Class<Widget>("Widget");
        c.Function<&Widget::Add>("Add");
        // A Lua string would suit both the text and the byte overload, and nil does too. Both go
        // to KindText, which is listed first, so changing the order may change which one scripts
        // reach.
        c.Function<&Widget::Kind, &Widget::KindText, &Widget::KindBytes>("Kind");
        // The default stands in for the missing last argument: Scale(2) gives 2 * 3 = 6, while
        // Scale(2, 5) gives 10.
        c.Function<&Widget::Scale, Lua::Default<&Widget::Scale, 3>>("Scale");
        c.Function<&Widget::Twice>("Twice");
        c.Function<&Widget::Echo>("Echo");
        c.Function<&Widget::Negate>("Negate");
        c.Function<&Widget::Size>("Size");
        c.Function<&Widget::WithNul>("WithNul");
        c.Function<&Widget::Big>("Big");
        c.Function<&Widget::Up>("Up");
        c.Function<&Widget::Same>("Same");
        c.Function<&Widget::Here>("Here");
        c.Function<&Widget::Null>("Null");
        c.Function<&Widget::IsHere>("IsHere");
        c.Constructor<Widget(), Widget(int32_t), Widget(std::string, int32_t)>();
        c.ToString();
        c.Var<&Widget::count>("count");
        c.Var<&Widget::label>("label");
        c.Var<&Widget::data>("data");
        c.Var<&Widget::shared>("shared");
        c.ReadOnly<&Widget::length>("length");
    }

    {
        auto c = R.Class<Gadget, Engine::MonoBehaviour>("Gadget");
        c.Function<&Gadget::Ping>("Ping");
        c.Eq();
        c.ToString();
        c.Var<&Gadget::level>("level");
    }
}

struct LuaBindingTest : ::testing::Test {
    // Declared before script, so the player exists when the script state is built and is still
    // there when it is torn down. state refers into script and must follow it.
    Engine::Player player;
    ScriptState script {&RegisterAll};
    Lua::LuaState& state = script.state;

    std::string Run(const std::string& code) { return script.Run(code); }
    bool True(const std::string& expression) { return script.True(expression); }
};

struct ErrorCase {
    const char* code;
    const char* message;
};

TEST_F(LuaBindingTest, ErrorsCarryTheirExactTexts)
{
    // The counts include the object itself, so New():Add(1, 2, 3) reports 4. A method with one
    // signature reports the count or the type that did not fit, while one with several names only
    // the method. Calling Shine on the result of Same succeeds because the object keeps its real
    // type, Fancy, through a Widget parameter. In the last row the class table itself is taken for
    // the object, since count belongs to instances.
    const ErrorCase kCases[] = {
        {"Widget.Add(Widget.New(), 1)", "no overload for method takes '2' arguments"},
        {"Widget.New():Add(1, 2, 3)", "no overload for method takes '4' arguments"},
        {"Widget.Twice()", "no overload for method takes '0' arguments"},
        {"Widget.Kind(Widget.New(), true)", "invalid arguments to method: Widget.Kind"},
        {"Widget.Kind(Widget.New(), 1, 2)", "invalid arguments to method: Widget.Kind"},
        {"Widget.Scale(nil, 2)", "object reference is null"},
        {"Widget.Scale(Widget.New(), 1, 2, 3)", "invalid arguments to method: Widget.Scale"},
        {"Widget.New(1, 2, 3)", "invalid arguments to ctor method: Widget.New"},
        {"Widget.Add(nil, 1, 2)", "object reference is null"},
        {"Widget.Add({}, 1, 2)", "Widget expected, got table"},
        {"Widget.Add(Widget.New(), 'x', 2)", "number expected, got string"},
        {"Widget.Negate(nil)", "boolean expected, got nil"},
        {"Widget.Negate(1)", "boolean expected, got number"},
        {"Widget.Twice(nil)", "number expected, got nil"},
        {"Widget.Echo({})", "string expected, got table"},
        {"Widget.Same(Fancy.New()):Shine()", ""},
        {"Widget.Same(1)", "Widget expected, got number"},
        {"local w = Widget.New() w.length = 3", "read-only"},
        {"local w = Widget.New() w.nothing = 3", "does not exist"},
        {"local c = Widget.count", "Widget expected, got table"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.code);
        std::string error = Run(c.code);
        // An empty message marks a row that must run without an error.
        if (*c.message == '\0')
            EXPECT_EQ(error, "");
        else
            EXPECT_NE(error.find(c.message), std::string::npos) << error;
    }
}

TEST_F(LuaBindingTest, OverloadErrorsCarryTheCallersTraceback)
{
    // The function is named so that its name can be looked for in the traceback.
    std::string error = Run("local function caller() Widget.Kind(Widget.New(), true) end caller()");
    EXPECT_NE(error.find("invalid arguments to method: Widget.Kind\nstack traceback:"), std::string::npos) << error;
    EXPECT_NE(error.find("caller"), std::string::npos) << error;
}

TEST_F(LuaBindingTest, ConversionsFollowTheDeclaredTypes)
{
    // Numbers lose their fraction towards zero, so 2.9 gives 2 * 2 = 4 and -2.9 gives -4, not -6.
    // A single signature converts between numbers and numeric texts, but overloads go by the
    // actual type, so Kind('1') is a string. The doubled backslash leaves the escape for Lua to
    // read, which makes one zero byte and a size of 3. __tostring answers 'null!!' for a value
    // that is not a bound object.
    const char* kTrue[] = {
        "Widget.Twice(2.9) == 4",
        "Widget.Twice(-2.9) == -4",
        "Widget.Twice('21') == 42",
        "Widget.Echo(nil) == nil",
        "Widget.Echo(12) == '12'",
        "Widget.Size(nil) == -1",
        "Widget.Size('a\\0b') == 3",
        "Widget.WithNul() == 'ab'",
        "tostring(Widget.Big()) == '1099511627776'",
        "Widget.Up(Vector3.New(1, 2, 3)).y == 3",
        "getmetatable(Widget.Up(Vector3.New(0, 0, 0))) == Vector3",
        "Widget.New():Kind(1) == 'number'",
        "Widget.New():Kind('1') == 'string'",
        "Widget.New():Kind(nil) == 'string'",
        "Widget.New():Scale(2) == 6",
        "Widget.New():Scale(2, 5) == 10",
        "Widget.New(4).count == 4",
        "Widget.New('x', 2).label == 'x'",
        "Widget.New(7).length == 70",
        "tostring(Widget.New()) == 'Widget'",
        "Widget.__tostring(5) == 'null!!'",
        "Fancy.New():Add(1, 2) == 3",
        "Fancy.New().count == 0",
    };
    for (const char* expression : kTrue) {
        SCOPED_TRACE(expression);
        EXPECT_TRUE(True(expression));
    }
}

// Byte parameters take a text or a byte array and nothing else; native addresses cross as light
// userdata both ways, null included, so a script can hand a null pointer back.
TEST_F(LuaBindingTest, BytesAndPointersCrossAsDeclared)
{
    // A null address arrives as light userdata and not as nil, so the two differ in the script. As
    // an argument nil is accepted too and becomes a null pointer.
    const char* kTrue[] = {
        "Widget.Size('abc') == 3",
        "Widget.Size(Widget.New().data) == -1",
        "type(Widget.Here()) == 'userdata' and Widget.IsHere(Widget.Here())",
        "type(Widget.Null()) == 'userdata' and Widget.Null() ~= nil",
        "not Widget.IsHere(Widget.Null()) and not Widget.IsHere(nil)",
    };
    for (const char* expression : kTrue) {
        SCOPED_TRACE(expression);
        EXPECT_TRUE(True(expression));
    }
    // Stricter than text parameters: Echo(12) turns the number into '12', but a number is refused
    // where bytes are declared.
    const ErrorCase kErrors[] = {
        {"Widget.Size({})", "string or byte[] expected, got table"},
        {"Widget.Size(5)", "string or byte[] expected, got number"},
        {"Widget.Size(true)", "string or byte[] expected, got boolean"},
        {"Widget.Size(Widget.New())", "string or byte[] expected, got Widget"},
        {"Widget.IsHere(5)", "light userdata expected, got number"},
        {"Widget.IsHere(Widget.New())", "light userdata expected, got Widget"},
    };
    for (const auto& c : kErrors) {
        SCOPED_TRACE(c.code);
        std::string error = Run(c.code);
        EXPECT_NE(error.find(c.message), std::string::npos) << error;
    }
}

// A native failure is kept, with the script's traceback, until the next call from outside.
TEST_F(LuaBindingTest, NativeFailureIsKeptAsTheLastError)
{
    EXPECT_EQ(state.LastError(), "");
    EXPECT_NE(Run("local function caller() Widget.Twice({}) end caller()"), "");
    const std::string& last = state.LastError();
    EXPECT_NE(last.find("number expected, got table"), std::string::npos) << last;
    EXPECT_NE(last.find("stack traceback:"), std::string::npos) << last;
    EXPECT_NE(last.find("caller"), std::string::npos) << last;
}

TEST_F(LuaBindingTest, SameObjectSameLuaValue)
{
    // Widget registers no equality of its own, so == holds only if both are the very same Lua
    // value. An object coming back from C++ must therefore find its existing one.
    EXPECT_TRUE(True("(function() local w = Widget.New() return Widget.Same(w) == w end)()"));
}

TEST_F(LuaBindingTest, VariablesReadAndWriteThrough)
{
    // w is a global so that the later chunks and the C++ side can reach it. The assigned 9.7 is
    // stored as 9, and shared is set through the class because it is static.
    Run("w = Widget.New() w.count = 9.7 w.label = 'hi' Widget.shared = 11 w.data = 'a\\0c'");
    lua_getglobal(state.L(), "w");
    auto w = Lua::Check<std::shared_ptr<Widget>>(state.L(), -1);
    // The shared pointer taken above keeps the object, so the stack can be restored before it is
    // used.
    lua_pop(state.L(), 1);
    ASSERT_TRUE(w);
    EXPECT_EQ(w->count, 9);
    EXPECT_EQ(w->label, "hi");
    EXPECT_EQ(Widget::shared, 11);
    ASSERT_TRUE(w->data);
    EXPECT_EQ(std::string(w->data->begin(), w->data->end()), std::string("a\0c", 3));
    // The static outlives this test, so its starting value is put back.
    Widget::shared = 5;
    // The array object aliases the storage.
    Run("w.data[1] = 66");
    // Indexes count from 0: the write replaces the zero byte between 'a' and 'c', while the length
    // stays 3 and the first byte stays 97.
    EXPECT_EQ((*w->data)[1], 66);
    EXPECT_TRUE(True("w.data.Length == 3 and w.data[0] == 97"));
}

TEST_F(LuaBindingTest, DestroyedComponentReadsAsNone)
{
    auto go = Engine::GameObject::Create("g");
    auto gadget = go->AddComponent<Gadget>();
    Lua::Push(state.L(), gadget);
    lua_setglobal(state.L(), "g");
    EXPECT_TRUE(True("g:Ping() == 7 and g.level == 3"));
    // __eq is called by name because Lua does not consult it for == between a userdata and nil,
    // which are of different types.
    EXPECT_TRUE(True("Gadget.__eq(g, g) and not Gadget.__eq(g, nil)"));
    Engine::Object::DestroyImmediate(go);
    // Gives up the test's own reference, leaving the script's g as a value whose component has
    // been destroyed. A field read and a method call then fail with different texts, and __eq
    // treats g as equal to nil.
    gadget.reset();
    EXPECT_NE(Run("local x = g.level").find("attempt to index level on a nil value"), std::string::npos);
    EXPECT_NE(Run("g:Ping()").find("object reference is null"), std::string::npos);
    EXPECT_TRUE(True("Gadget.__eq(g, nil)"));
}

} // namespace
