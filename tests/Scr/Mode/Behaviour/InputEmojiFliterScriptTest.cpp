// The emoji filter on an input field: what each typed UTF-16 unit becomes, and how scripts change
// the patterns.

#include "Scr/Mode/Behaviour/InputEmojiFliterScript.h"

#include "Engine/Application.h"
#include "Engine/GameObject.h"
#include "Engine/Player.h"
#include "Engine/UI/InputField.h"
#include "Source/Generate/LuaBinder.h"
#include "Support/ScriptState.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Members are built in this order and destroyed in reverse: the player must exist before any
// object, and the field before the filter, which hooks itself to the field as it is added.
struct EmojiFilter : ::testing::Test {
    Engine::Player player;
    std::shared_ptr<Engine::GameObject> object = Engine::GameObject::CreateUI("Chat");
    std::shared_ptr<Engine::UI::InputField> field = object->AddComponent<Engine::UI::InputField>();
    std::shared_ptr<InputEmojiFliterScript> filter = object->AddComponent<InputEmojiFliterScript>();

    // Gives the field's text as UTF-8 after typing UTF-16 units into an emptied field, so earlier
    // input never shows in the result.
    std::string Typed(std::u16string_view units)
    {
        field->SetText("");
        field->Type(units);
        return field->text();
    }
};

// One UTF-16 unit judged on its own; half of a surrogate pair is a case in its own right.
struct UnitCase {
    const char* name;
    char16_t unit;
    bool accepted;
};
// The rows follow the default patterns: surrogates are Cs, private use is Co, unassigned units and
// noncharacters are Cn. The dingbat range is tried at both ends and one unit outside each, so a
// bound that is off by one shows.
const UnitCase kUnits[] = {
    {"Latin letter", u'a', true},
    {"digit", u'7', true},
    {"space", u' ', true},
    {"Chinese", u'海', true},
    {"Arabic", u'\u0628', true},
    {"Cyrillic", u'\u0416', true},
    {"Hangul", u'\uD55C', true},
    {"lone high surrogate", 0xD83D, false},
    {"lone low surrogate", 0xDE00, false},
    {"private use, first", 0xE000, false},
    {"private use, last", 0xF8FF, false},
    {"unassigned", 0x0378, false},
    {"noncharacter", 0xFDD0, false},
    {"below the dingbats", 0x2701, true},
    {"first dingbat", 0x2702, false},
    {"check mark", 0x2705, false},
    {"last dingbat", 0x27B0, false},
    {"above the dingbats", 0x27B1, true},
};

TEST_F(EmojiFilter, EachUnitIsKeptOrDropped)
{
    for (const auto& c : kUnits) {
        SCOPED_TRACE(c.name);
        // The answer is the unit itself to keep it, or a zero unit to drop it.
        EXPECT_EQ(filter->OnValidateInput("", 0, c.unit), c.accepted ? c.unit : u'\0');
        // The same answers through the field's delegate show that the filter has installed itself
        // there.
        EXPECT_EQ(field->onValidateInput("", 0, c.unit), c.accepted ? c.unit : u'\0');
    }
}

TEST_F(EmojiFilter, AnEmojiTypedAsAPairInsertsNothing)
{
    // The emoji arrives as D83D and DE00. Each half is dropped as a surrogate, so no broken half
    // is left in the text.
    EXPECT_EQ(Typed(u"ok\U0001F600!"), "ok!");
    EXPECT_EQ(Typed(u"\U0001F680"), "");
    EXPECT_EQ(Typed(u"船\u2705\u27B1"), "船\u27B1");
}

TEST_F(EmojiFilter, TheValidatorRunsOncePerUnit)
{
    std::vector<char16_t> seen;
    // The installed validator is copied first; a wrapper calling field->onValidateInput would call
    // itself without end.
    auto inner = field->onValidateInput;
    field->onValidateInput = [&](const std::string& text, int32_t index, char16_t unit) {
        seen.push_back(unit);
        return inner(text, index, unit);
    };
    field->Type(u"a\U0001F600b");
    // Three characters make four calls, as the pair is validated one half at a time.
    EXPECT_EQ(seen, (std::vector<char16_t> {u'a', 0xD83D, 0xDE00, u'b'}));
    EXPECT_EQ(field->text(), "ab");
}

TEST_F(EmojiFilter, DefaultsAndAddedPatternsKeepTheirOrder)
{
    filter->AddFliterPattern("[x\ny]\n");
    // Line feeds are taken out before the pattern is stored, turning the added text into [xy], and
    // it goes behind the four defaults.
    EXPECT_EQ(*filter->patterns,
        (std::vector<std::string> {R"(\p{Cs})", R"(\p{Co})", R"(\p{Cn})", R"([\u2702-\u27B0])", "[xy]"}));
    // Only line feeds go: a carriage return stays part of the pattern.
    filter->AddFliterPattern("a\r");
    EXPECT_EQ(filter->patterns->back(), "a\r");
    EXPECT_EQ(Typed(u"wxyz"), "wz");
}

TEST_F(EmojiFilter, ListenersAssignTheReportedTextBack)
{
    // The filter adds one listener to each event when it is attached.
    EXPECT_EQ(field->onEndEdit.listenerCount(), 1u);
    EXPECT_EQ(field->onValueChanged.listenerCount(), 1u);
    int changes = 0;
    field->onValueChanged.AddListener([&](const std::string&) { changes++; });
    // The filter's listener writes the reported text back. An equal text raises no event, which is
    // why one change is counted and the listener does not set itself off again.
    field->SetText("hello");
    field->EndEdit();
    EXPECT_EQ(field->text(), "hello");
    EXPECT_EQ(changes, 1);
    field->SetText("hello");
    EXPECT_EQ(changes, 1);
}

TEST_F(EmojiFilter, ReplacedAndEmptyListsDecideAlone)
{
    // An empty list and a null one both drop nothing, not even surrogates, so the halves of a
    // typed emoji join up again.
    filter->patterns = std::make_shared<InputEmojiFliterScript::PatternList>();
    EXPECT_EQ(Typed(u"a\U0001F600\u2705"), "a\U0001F600\u2705");
    filter->patterns = nullptr;
    EXPECT_EQ(Typed(u"\uE000b"), "\uE000b");
    filter->patterns =
        std::make_shared<InputEmojiFliterScript::PatternList>(InputEmojiFliterScript::PatternList {"[0-9]"});
    // The defaults are gone with the replaced list: the digit is dropped and the emoji stays.
    EXPECT_EQ(Typed(u"a1\U0001F600"), "a\U0001F600");
}

TEST_F(EmojiFilter, AnInvalidPatternFailsOnlyWhenReached)
{
    // Patterns are tried in order up to the first match, and a broken one throws only when it is
    // its turn. 'a' matches [a] and stops there; 'b' goes on to the second.
    filter->patterns = std::make_shared<InputEmojiFliterScript::PatternList>(
        InputEmojiFliterScript::PatternList {"[a]", "([", "\\p{Cs}"});
    // The first pattern decides before the broken one is reached.
    EXPECT_EQ(filter->OnValidateInput("", 0, u'a'), u'\0');
    try {
        filter->OnValidateInput("", 0, u'b');
        ADD_FAILURE() << "the broken pattern was not reported";
    } catch (const std::runtime_error& e) {
        EXPECT_THAT(e.what(), ::testing::StartsWith("U_REGEX_"));
    }
    // Typed input logs the error, drops the unit and goes on.
    std::vector<std::string> errors;
    // The hook writes to a local list, so it must be removed before this test returns.
    const int32_t hook = Engine::Application::AddLogMessageReceived(
        [&](const std::string& message, const std::string&, Engine::LogType type) {
            if (type == Engine::LogType::Exception) errors.push_back(message);
        });
    EXPECT_EQ(Typed(u"abab"), "");
    Engine::Application::RemoveLogMessageReceived(hook);
    // Each 'a' is dropped by its match and each 'b' by the error, so two errors come from four
    // units: the broken pattern fails anew each time.
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_THAT(errors[0], ::testing::HasSubstr("U_REGEX_"));
}

// With no field there is nothing to hook, yet the defaults are in the list and the weak reference
// to the field is empty.
TEST(EmojiFilterAlone, WithoutAFieldOnlyTheDefaultsAreAdded)
{
    Engine::Player player;
    auto filter = Engine::GameObject::CreateUI("Label")->AddComponent<InputEmojiFliterScript>();
    EXPECT_EQ(filter->patterns->size(), 4u);
    EXPECT_FALSE(filter->input.lock());
}

// The script state is declared in the derived struct, so it goes before the filter and the player
// it refers to.
struct EmojiFilterScripts : EmojiFilter {
    ScriptState s {ScriptState::Bound {&LuaBinder::Bind}};
    void SetUp() override { s.SetGlobal("filter", filter); }
};

TEST_F(EmojiFilterScripts, ScriptsAddReadAndReplacePatterns)
{
    // Run gives back the error text, empty on success. The script sees \n as a line feed, which is
    // stripped as in the C++ case.
    ASSERT_EQ(s.Run("filter:AddFliterPattern('[q]\\n')"), "");
    EXPECT_EQ(s.Eval<int>("filter.patterns.Count"), 5);
    // List indexes in scripts start at 0, so 4 is the pattern just added.
    EXPECT_EQ(s.Eval<std::string>("filter.patterns[4]"), "[q]");
    EXPECT_TRUE(s.True("filter.input == nil") == false);
    EXPECT_EQ(Typed(u"pq"), "p");
    // Writing an element replaces that pattern; the new text is compiled when first used.
    ASSERT_EQ(s.Run("filter.patterns[4] = '[p]'"), "");
    EXPECT_EQ(Typed(u"pq"), "q");
    ASSERT_EQ(s.Run("filter.patterns = nil"), "");
    EXPECT_EQ(Typed(u"\U0001F600"), "\U0001F600");
    // Filtering takes a nil list as no patterns, but adding needs a list and reports the null to
    // the script.
    EXPECT_THAT(s.Run("filter:AddFliterPattern('[a]')"), ::testing::HasSubstr("object reference is null"));
}

TEST_F(EmojiFilterScripts, AScriptAddingABrokenPatternGetsTheErrorWhenItIsUsed)
{
    // The assignment succeeds because the text is not compiled on writing; the error surfaces at
    // the next validation.
    ASSERT_EQ(s.Run("filter.patterns[0] = '(['"), "");
    EXPECT_THROW(filter->OnValidateInput("", 0, u'a'), std::runtime_error);
}

} // namespace
