// Callbacks made from script functions: target reuse, combination and removal, result conversions,
// error texts, callbacks that outlive their state, recursion and calls from other threads.

#include "Engine/GameObject.h"
#include "Engine/ManualClock.h"
#include "Engine/Player.h"
#include "Lua/LuaLooper.h"
#include "Support/DelegateState.h"
#include "Support/Errors.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>

namespace {

using Engine::MulticastDelegate;
using System::Action;

// The factory works with a type given at run time and returns a general delegate, which is cast
// back to Action here.
Action Make(const Lua::LuaFunction& f)
{
    return Action::Cast(DelegateFactory::CreateDelegate(Action::Type(), f));
}

// With a self table, the script function receives that table as its first argument.
Action Make(const Lua::LuaFunction& f, const Lua::LuaTable& self)
{
    return Action::Cast(DelegateFactory::CreateDelegate(Action::Type(), f, self));
}

// Supplies a script state in which each callback leaves a trace in the global text heard, so the
// order and number of calls can be read from one string.
class DelegateFactoryTest : public ::testing::Test {
protected:
    DelegateFactoryTest()
    {
        // note builds a function that appends its tag and, if called with a self table, that
        // table's tag. So a alone adds "a" and a with t1 adds "a1".
        s.Run("heard = ''\n"
              "function note(tag) return function(self) heard = heard .. tag .. (self and self.tag or '') end end\n"
              "a, b = note('a'), note('b')\n"
              "t1, t2 = {tag = '1'}, {tag = '2'}\n");
    }
    Lua::LuaFunction Fn(const char* name) { return s.state.GetFunction(name); }
    Lua::LuaTable Table(const char* name) { return s.state.GetTable(name); }
    // Clears the record first, so the result covers this call alone. Removal can leave no callback
    // at all, hence the test before calling; the result is then empty.
    std::string Heard(const Action& d)
    {
        s.Run("heard = ''");
        if (d) d();
        return s.Eval<std::string>("heard");
    }

    DelegateState s;
};

TEST_F(DelegateFactoryTest, OneFunctionGivesOneTargetPerTypeSelfAndForm)
{
    auto a = Fn("a");
    // Both callbacks live until the end of the comparison, so the second Make can find the target
    // of the first. Targets are not kept alive beyond their callbacks.
    EXPECT_EQ(Make(a).Entries()[0].target, Make(a).Entries()[0].target);
    EXPECT_NE(Make(a).Entries()[0].target, Make(a, Table("t1")).Entries()[0].target);
    EXPECT_NE(Make(a, Table("t1")).Entries()[0].target, Make(a, Table("t2")).Entries()[0].target);
    // Passing a null table is a form of its own and does not share a target with passing no table.
    EXPECT_NE(Make(a, Lua::LuaTable()).Entries()[0].target, Make(a).Entries()[0].target);
    // Same function, other callback type: the target must differ, yet calling it still reaches the
    // function.
    auto other =
        Engine::Events::EngineAction::Cast(DelegateFactory::CreateDelegate(Engine::Events::EngineAction::Type(), a));
    EXPECT_NE(other.Entries()[0].target, Make(a).Entries()[0].target);
    other();
    EXPECT_EQ(s.Eval<std::string>("heard"), "a");
}

TEST_F(DelegateFactoryTest, TargetTableDoesNotKeepTargetsAlive)
{
    // A weak pointer watches the target without owning it, so it expires as soon as the last
    // callback goes.
    std::weak_ptr<Engine::DelegateTarget> first;
    {
        Action made = Make(Fn("a"));
        first = made.Entries()[0].target;
    }
    EXPECT_TRUE(first.expired());
    EXPECT_EQ(Heard(Make(Fn("a"))), "a");
}

// One way of removing an entry and the text heard from what remains. A null removeFunction selects
// removal by callback; removeSelf is read only then.
struct RemovalCase {
    const char* name;
    const char* removeFunction; // removal by this function, or else
    const char* removeSelf; // removal by the callback of `a` with this self table ("" for none)
    const char* left;
};

// The list before removal is a with t1, b, a with t2, a alone, heard as "a1ba2a". Removing by
// function a takes the first entry, leaving "ba2a"; removing a with t2 takes the third, leaving
// "a1ba".
const RemovalCase kRemoval[] = {
    {"by function: first entry of it, whatever its self", "a", nullptr, "ba2a"},
    {"by callback: the entry with that self", nullptr, "t2", "a1ba"},
    {"by callback without self", nullptr, "", "a1ba2"},
    {"by function never added", "note", nullptr, "a1ba2a"},
};

TEST_F(DelegateFactoryTest, RemovalTakesTheFirstMatchingEntry)
{
    for (const auto& c : kRemoval) {
        SCOPED_TRACE(c.name);
        auto a = Fn("a");
        Action all = Make(a, Table("t1")) + Make(Fn("b")) + Make(a, Table("t2")) + Make(a);
        EXPECT_EQ(Heard(all), "a1ba2a");
        Action left;
        if (c.removeFunction) {
            left = DelegateFactory::RemoveDelegate(all, Fn(c.removeFunction));
        } else {
            // The callback to remove is made anew instead of being kept from the list, so the
            // match rests on function and self, not on holding the same object.
            Action removed = *c.removeSelf ? Make(a, Table(c.removeSelf)) : Make(a);
            left = DelegateFactory::RemoveDelegate(all, removed);
        }
        EXPECT_EQ(Heard(left), c.left);
    }
}

TEST_F(DelegateFactoryTest, RemovingFromNoneGivesNone)
{
    EXPECT_TRUE(DelegateFactory::RemoveDelegate(Action(), Fn("a")).IsNone());
    EXPECT_TRUE(DelegateFactory::RemoveDelegate(Action(), Make(Fn("a"))).IsNone());
    // Taking away the only entry gives no callback at all, not an empty one.
    EXPECT_TRUE(DelegateFactory::RemoveDelegate(Make(Fn("a")), Fn("a")).IsNone());
}

// Native callbacks have no script function to compare. One removal takes one of the two equal
// entries, so the counter rises once when the rest is called.
TEST_F(DelegateFactoryTest, CallbacksNotMadeFromScriptsUsePlainRemoval)
{
    int native = 0;
    Action counted([&] { native++; });
    Action all = counted + Make(Fn("a")) + counted;
    Action left = DelegateFactory::RemoveDelegate(all, counted);
    EXPECT_EQ(Heard(left), "a");
    EXPECT_EQ(native, 1);
}

// Collecting garbage after the removal and again after the new addition shows that dropping the
// first callback does not spoil a later one for the same function. The function itself stays
// reachable as the global f.
TEST_F(DelegateFactoryTest, RemovedAndAddedAgainStillCalls)
{
    ASSERT_EQ(s.Run("f = function() heard = heard .. 'f' end"), "");
    Action listeners = Make(Fn("f"));
    listeners = DelegateFactory::RemoveDelegate(listeners, Fn("f"));
    s.state.Collect();
    listeners += Make(Fn("f"));
    s.state.Collect();
    EXPECT_EQ(Heard(listeners), "f");
}

// A script snippet and a part of the error text it must produce. Depending on the table, the code
// is a whole statement or the body of a function.
struct ErrorCase {
    const char* name;
    const char* code;
    const char* error;
};

struct OperatorCase {
    const char* code; // leaves the combined callback in `d`
    const char* heard;
};

// Scripts combine callbacks with + and take one away with -: functions are made into callbacks of
// the other side's type, and removal follows the same rules as the factory's.
TEST_F(DelegateFactoryTest, ScriptsCombineAndRemoveWithOperators)
{
    // A bare function takes the type of the callback on the other side and gets no self, so adding
    // a to a callback with t1 is heard as "a1a". Adding or removing nil changes nothing, and
    // neither does removing something that is not there.
    const OperatorCase kCases[] = {
        {"d = System.Action(a) + b", "ab"},
        {"d = b + System.Action(a)", "ba"},
        {"d = System.Action(a) + System.Action(b)", "ab"},
        {"d = System.Action(a) + nil", "a"},
        {"d = System.Action(a, t1) + a", "a1a"},
        {"d = (System.Action(a) + b) - a", "b"},
        {"d = (System.Action(a, t1) + System.Action(a, t2)) - System.Action(a, t2)", "a1"},
        {"d = System.Action(a) - b", "a"},
        {"d = System.Action(a) - System.Action(b)", "a"},
        {"d = System.Action(a) - nil", "a"},
        {"d = System.Action(a) - a", ""},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.code);
        ASSERT_EQ(s.Run(c.code), "");
        EXPECT_EQ(Heard(s.Eval<Action>("d")), c.heard);
        // When the last entry is taken away, scripts see nil, so they can test for it directly.
        if (!*c.heard) {
            EXPECT_TRUE(s.True("d == nil"));
        }
    }
    // The same steps on one variable, the way a script keeps a list of listeners: a, then ab, then
    // b, then nil.
    ASSERT_EQ(s.Run("d = System.Action(a) d = d + b d = d - a d = d - b"), "");
    EXPECT_TRUE(s.True("d == nil"));

    const ErrorCase kErrors[] = {
        {"types that differ", "local d = System.Action(a) + System.Predicate_int(function() return true end)",
            "Delegates must be of the same type."},
        {"taking away a callback of another type",
            "local d = System.Action(a) - System.Predicate_int(function() return true end)",
            "Delegates must be of the same type."},
        {"a number added", "local d = System.Action(a) + 1", "expected, got number"},
        {"a table taken away", "local d = System.Action(a) - {}", "expected, got table"},
    };
    for (const auto& c : kErrors) {
        SCOPED_TRACE(c.name);
        std::string error = s.Run(c.code);
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
    }
}

// A callback's script error carries the native failure that caused it, with that failure's own
// traceback; the record is used up by the report.
TEST_F(DelegateFactoryTest, FailedCallbackCarriesTheLastNativeError)
{
    // The inner constructor call is native and rejects the number, so the script function fails
    // because of a native error.
    ASSERT_EQ(s.Run("function broken() local inner = System.Action(1) end"), "");
    Action d = Make(Fn("broken"));
    std::string error = ErrorText([&] { d(); });
    // The text has to occur twice, once in the script's own error and once in the native failure
    // attached to it. The two tracebacks below are checked in the same way.
    size_t first = error.find("function expected, got number");
    ASSERT_NE(first, std::string::npos) << error;
    EXPECT_NE(error.find("function expected, got number", first + 1), std::string::npos) << error;
    size_t trace = error.find("stack traceback:");
    ASSERT_NE(trace, std::string::npos) << error;
    EXPECT_NE(error.find("stack traceback:", trace + 1), std::string::npos) << error;
    // Reading the report must have emptied the record; otherwise the next, unrelated failure would
    // carry it as well.
    EXPECT_EQ(s.state.LastError(), "");
    // A later failure that is the script's own carries nothing older.
    ASSERT_EQ(s.Run("function plain() error('plain failure') end"), "");
    error = ErrorText([&] { Make(Fn("plain"))(); });
    EXPECT_NE(error.find("plain failure"), std::string::npos) << error;
    EXPECT_EQ(error.find("function expected"), std::string::npos) << error;
}

// A Lua expression and the number it converts to. A double holds every 32-bit result exactly, so
// one type serves all the tables.
struct ResultCase {
    const char* returned;
    double expected;
};

// Fractions are cut off towards zero, so -2.9 gives -2 and not -3. A string that reads as a number
// is converted.
const ResultCase kIntegerResults[] = {{"2.9", 2}, {"-2.9", -2}, {"'7'", 7}};
// A character keeps the low 16 bits: 65601 is 65536 + 65, which leaves 65.
const ResultCase kCharacterResults[] = {{"65.7", 65}, {"65601", 65}};
// Negative numbers wrap around: -1 becomes 4294967296 - 1.
const ResultCase kUnsignedResults[] = {{"-1", 4294967295.0}, {"3.5", 3}};

// Runs each case through a callback of type D built by the script constructor ctor. The function
// also stores its arguments in the global args, so a test can inspect how they arrived.
template <class D, size_t N>
void ExpectResults(DelegateState& s, const char* ctor, const ResultCase (&cases)[N])
{
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(ctor) + " returning " + c.returned);
        ASSERT_EQ(s.Run(std::string("d = ") + ctor + "(function(...) args = {...} return " + c.returned + " end)"), "");
        D d = s.Eval<D>("d");
        // The callback types take different arguments, so the branch is chosen at compile time; an
        // ordinary if would have to compile every call for every D.
        if constexpr (std::is_same_v<D, System::Func_int_int>)
            EXPECT_EQ(d(1), c.expected);
        else if constexpr (std::is_same_v<D, Engine::UI::InputField::OnValidateInput>)
            EXPECT_EQ(static_cast<double>(d(std::string("abc"), 2, u'A')), c.expected);
        else
            EXPECT_EQ(static_cast<double>(d()), c.expected);
    }
}

TEST_F(DelegateFactoryTest, ResultsConvertToTheCallbacksResultKind)
{
    ExpectResults<System::Func_int_int>(s, "System.Func_int_int", kIntegerResults);
    ExpectResults<Engine::UI::InputField::OnValidateInput>(
        s, "Engine.UI.InputField.OnValidateInput", kCharacterResults);
    // Looks at the arguments of the last character callback: 'A' reaches the script as the number
    // 65. It has to come before the next ExpectResults, which overwrites args.
    EXPECT_TRUE(s.True("args[1] == 'abc' and args[2] == 2 and args[3] == 65"));
    ExpectResults<Motion::Tweening::Core::Getter_uint>(s, "Motion.Tweening.Core.Getter_uint", kUnsignedResults);
}

const ErrorCase kConstructorErrors[] = {
    {"no value", "System.Action()", "function expected, got nil"},
    {"a number for the function", "System.Action(1)", "function expected, got number"},
    {"a table for the function", "System.Action({})", "function expected, got table"},
    {"a number for the self table", "System.Action(function() end, 1)", "table expected, got number"},
};

TEST_F(DelegateFactoryTest, ConstructorsRejectWhatIsNeitherFunctionNorTable)
{
    for (const auto& c : kConstructorErrors) {
        SCOPED_TRACE(c.name);
        std::string error = s.Run(c.code);
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
    }
    // An explicit nil for the self table is accepted, and so is a surplus third argument.
    EXPECT_EQ(s.Run("assert(System.Action(function() end, nil, 3))"), "");
}

const ErrorCase kResultErrors[] = {
    {"nothing for a boolean", "return", "boolean expected, got nil"},
    {"a number for a boolean", "return 1", "boolean expected, got number"},
    {"a script error", "error('broken')", "broken"},
};

TEST_F(DelegateFactoryTest, FailedCallsRaiseAndRestoreTheStack)
{
    for (const auto& c : kResultErrors) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(s.Run(std::string("p = System.Predicate_int(function() ") + c.code + " end)"), "");
        auto p = s.Eval<System::Predicate_int>("p");
        // Measured after the callback was fetched, so the comparison covers the failed call alone.
        // Values left behind would pile up with each error.
        int top = lua_gettop(s.state.L());
        std::string error = ErrorText([&] { p(1); });
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
        EXPECT_EQ(lua_gettop(s.state.L()), top);
    }
}

using Unlisted = Engine::Delegate<"Tests.Unlisted", void()>;

// An unregistered type is refused both by the factory and by the argument check. The type test, in
// contrast, just answers false, even though the value is a function.
TEST_F(DelegateFactoryTest, TypesOutsideTheTableAreNotRegistered)
{
    EXPECT_EQ(ErrorText([&] { DelegateFactory::CreateDelegate(Unlisted::Type(), Fn("a")); }),
        "Delegate Tests.Unlisted not register");
    lua_State* L = s.state.L();
    lua_getglobal(L, "a");
    EXPECT_EQ(ErrorText([&] { Lua::Check<Unlisted>(L, -1); }), "Delegate Tests.Unlisted not register");
    EXPECT_FALSE(Lua::Stack<Unlisted>::Is(L, -1));
    lua_pop(L, 1);
}

// A plain Lua C function cannot capture anything, so the callback to re-enter is passed through
// this pointer. It is set only around the one call that needs it.
Action* gReenter = nullptr;

int Reenter(lua_State* L)
{
    return Lua::ProtectedCall(L, [] {
        (*gReenter)();
        return 0;
    });
}

// Each call of f goes through native code back into the same callback, so without a limit the
// recursion would go on until the stack ran out.
TEST_F(DelegateFactoryTest, NestedCallsOfOneCallbackStopAtTheDepthLimit)
{
    lua_register(s.state.L(), "Reenter", &Reenter);
    ASSERT_EQ(s.Run("depth = 0; f = function() depth = depth + 1; Reenter() end"), "");
    Action d = Make(Fn("f"));
    gReenter = &d;
    std::string error = ErrorText([&] { d(); });
    // The pointer refers to a local, so it is cleared as soon as the call is over.
    gReenter = nullptr;
    EXPECT_NE(error.find("LuaFunction recursion too deep"), std::string::npos) << error;
    // The counter is raised on entry, before the next nested call, so it holds the number of calls
    // that got into the script before the limit stopped the next one.
    EXPECT_EQ(s.Eval<int32_t>("depth"), 29);
}

TEST(DelegateLifetime, CallbackOutlivingItsStateReportsDisposed)
{
    // Declared outside the block so that they survive the state. Calling them must report the
    // disposed state instead of reaching into it, with and without a result.
    Action kept;
    System::Predicate_int predicate;
    {
        DelegateState s;
        ASSERT_EQ(s.Run("ran = false; f = function() ran = true; return true end"), "");
        kept = s.Eval<Action>("System.Action(f)");
        predicate = s.Eval<System::Predicate_int>("System.Predicate_int(f)");
    }
    EXPECT_EQ(ErrorText([&] { kept(); }), Lua::kDisposedError);
    EXPECT_EQ(ErrorText([&] { predicate(1); }), Lua::kDisposedError);
}

TEST(DelegateLifetime, DisposedTargetFailsBeforeEnteringLua)
{
    DelegateState s;
    ASSERT_EQ(s.Run("ran = false; f = function() ran = true end"), "");
    Action d = s.Eval<Action>("System.Action(f)");
    // Here the state is still alive and only the target is disposed. The error differs from that
    // of a vanished state, and ran staying false proves the script was not entered.
    std::static_pointer_cast<Lua::LuaDelegate>(d.Entries()[0].target)->Dispose();
    EXPECT_EQ(ErrorText([&] { d(); }), Lua::kNullReference);
    EXPECT_FALSE(s.Eval<bool>("ran"));
}

// A state with its looper on a running player, as a host has it.
class OffThreadTest : public ::testing::Test {
protected:
    OffThreadTest()
    {
        auto object = Engine::GameObject::Create("looper");
        looper = object->AddComponent<Lua::LuaLooper>();
        looper->Attach(s.state);
    }
    // The destructor body runs before any member is destroyed, so the looper is stopped while the
    // state and the player still exist.
    ~OffThreadTest() override { looper->Stop(); }

    void Frame()
    {
        // Time moves by hand, 0.05 per frame, so the tests do not depend on the real clock.
        clock->Advance(0.05);
        player.RunFrame();
    }

    // The player receives the clock in its initializer, so the clock has to be declared before it.
    std::shared_ptr<Engine::ManualClock> clock = std::make_shared<Engine::ManualClock>();
    Engine::Player player {clock};
    DelegateState s;
    std::shared_ptr<Lua::LuaLooper> looper;
};

// A call without a result can be put off: the worker's call returns without error, and the
// function runs in the next frame.
TEST_F(OffThreadTest, CallWithoutResultRunsOnTheMainThreadAtTheNextTick)
{
    ASSERT_EQ(s.Run("got = nil; d = System.Action_int(function(n) got = n end)"), "");
    auto d = s.Eval<System::Action_int>("d");
    std::string error = kNoError;
    std::thread worker([&] { error = ErrorText([&] { d(7); }); });
    // Joining before the state is touched again keeps two threads from using it at once. It also
    // proves that the worker did not have to wait for a frame.
    worker.join();
    EXPECT_EQ(error, kNoError);
    EXPECT_TRUE(s.True("got == nil"));
    Frame();
    EXPECT_TRUE(s.True("got == 7"));
}

// A result cannot be delivered later, so such a call fails at once in the calling thread.
TEST_F(OffThreadTest, CallWithResultFailsOffTheMainThread)
{
    ASSERT_EQ(s.Run("ran = false; p = System.Predicate_int(function() ran = true; return true end)"), "");
    auto p = s.Eval<System::Predicate_int>("p");
    std::string error;
    std::thread worker([&] { error = ErrorText([&] { p(1); }); });
    worker.join();
    EXPECT_EQ(error, Lua::kOffThreadResult);
    // Running a frame shows that the refused call was not queued either.
    Frame();
    EXPECT_FALSE(s.Eval<bool>("ran"));
}

} // namespace
