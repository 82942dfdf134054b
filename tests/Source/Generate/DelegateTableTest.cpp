// Every row of the callback type table, as a script and the engine use it.

#include "Source/Generate/DelegateBridge.h"
#include "Support/DelegateState.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

template <class D, class R, class... Args>
R InvokeWithZeros(const D& d, R (*)(Args...))
{
    return d(ZeroValue<Args>()...);
}

template <class D>
typename D::Result InvokeWithZeros(const D& d)
{
    return InvokeWithZeros(d, static_cast<typename D::Signature*>(nullptr));
}

template <class R, class... Args>
constexpr int Arity(R (*)(Args...))
{
    return sizeof...(Args);
}

template <class D>
constexpr int kArity = Arity(static_cast<typename D::Signature*>(nullptr));

template <class D>
void ExpectZeroResult(const D& d)
{
    using R = typename D::Result;
    if constexpr (std::is_void_v<R>)
        InvokeWithZeros(d);
    else
        EXPECT_TRUE(InvokeWithZeros(d) == ZeroValue<R>());
}

template <class D>
bool IsAt(DelegateState& s, const std::string& expression)
{
    s.state.DoString("__probe = " + expression);
    lua_State* L = s.state.L();
    lua_getglobal(L, "__probe");
    bool is = Lua::Stack<D>::Is(L, -1);
    lua_pop(L, 1);
    return is;
}

// Creation with and without self, invocation with zero arguments, removal, the no-op default and the
// type test of one row.
template <class Row>
void ExerciseRow(DelegateState& s)
{
    using D = typename Row::Type;
    using R = typename D::Result;
    const std::string ctor = std::string(Row::module) + "." + Row::luaName;
    SCOPED_TRACE(std::to_string(Row::number) + " " + ctor);
    constexpr int arity = kArity<D>;

    if constexpr (!std::is_void_v<R>) s.SetGlobal("zero", ZeroValue<R>());
    ASSERT_EQ(s.Run("zero = zero; calls, count, first = 0, -1, nil\n"
                    "f = function(...) calls = calls + 1; count = select('#', ...); first = (...); return zero end\n"
                    "t = {}\n"
                    "plain = " +
                  ctor +
                  "(f)\n"
                  "again = " +
                  ctor +
                  "(f)\n"
                  "withSelf = " +
                  ctor +
                  "(f, t)\n"
                  "none1, none2 = " +
                  ctor + "(nil), " + ctor + "(nil, t)\n"),
        "");

    auto plain = s.Eval<D>("plain");
    ASSERT_EQ(plain.Entries().size(), 1u);
    EXPECT_EQ(plain.Entries()[0].target, s.Eval<D>("again").Entries()[0].target);
    ExpectZeroResult(plain);
    EXPECT_TRUE(s.True("calls == 1 and count == " + std::to_string(arity)));

    auto withSelf = s.Eval<D>("withSelf");
    EXPECT_NE(withSelf.Entries()[0].target, plain.Entries()[0].target);
    ExpectZeroResult(withSelf);
    EXPECT_TRUE(s.True("calls == 2 and count == " + std::to_string(arity + 1) + " and rawequal(first, t)"));

    // Two entries over one target go one per removal, first entry first.
    auto func = s.state.GetFunction("f");
    D both = plain + withSelf;
    D rest = DelegateFactory::RemoveDelegate(both, func);
    ASSERT_EQ(rest.Entries().size(), 1u);
    EXPECT_EQ(rest.Entries()[0].target, withSelf.Entries()[0].target);
    EXPECT_TRUE(DelegateFactory::RemoveDelegate(rest, func).IsNone());
    EXPECT_TRUE(DelegateFactory::RemoveDelegate(both, withSelf) == plain);

    auto noOp = D::Cast(DelegateFactory::CreateDelegate(D::Type(), Lua::LuaFunction()));
    EXPECT_EQ(noOp.Shared(), D::Cast(DelegateFactory::CreateDelegate(D::Type(), Lua::LuaFunction())).Shared());
    EXPECT_EQ(noOp.Shared(), s.Eval<D>("none1").Shared());
    EXPECT_EQ(noOp.Shared(), s.Eval<D>("none2").Shared());
    EXPECT_TRUE(s.True("rawequal(none1, " + ctor + "(nil))"));
    ExpectZeroResult(noOp);
    EXPECT_TRUE(s.True("calls == 2"));

    EXPECT_TRUE(IsAt<D>(s, "nil"));
    EXPECT_TRUE(IsAt<D>(s, "plain"));
    EXPECT_FALSE(IsAt<D>(s, "f"));
    EXPECT_FALSE(IsAt<D>(s, "1"));
    EXPECT_FALSE(IsAt<D>(s, "t"));
    EXPECT_FALSE(IsAt<D>(s, Row::number == 1 ? "Engine.Events.EngineAction(f)" : "System.Action(f)"));
}

template <class... Rows>
void ExerciseAll(DelegateState& s, DelegateRows<Rows...>)
{
    (ExerciseRow<Rows>(s), ...);
}

TEST(DelegateTable, EveryRowMakesInvokesAndRemovesScriptCallbacks)
{
    DelegateState s;
    ExerciseAll(s, DelegateTable {});
}

template <class... Rows>
std::vector<int> Numbers(DelegateRows<Rows...>)
{
    return {Rows::number...};
}

TEST(DelegateTable, RowsAreNumberedInOrder)
{
    auto numbers = Numbers(DelegateTable {});
    for (size_t i = 0; i < numbers.size(); i++)
        EXPECT_EQ(numbers[i], static_cast<int>(i + 1));
}

// The naming rule: the simple name, then each type argument after an underscore, nested arguments alike,
// with dots as underscores; the module is what encloses the simple name.
std::string LuaNameOf(const std::string& full)
{
    size_t open = full.find('<');
    std::string base = full.substr(0, open);
    std::string name = base.substr(base.rfind('.') + 1);
    if (open == std::string::npos) return name;
    for (char c : full.substr(open))
        name += c == '<' || c == ',' || c == '.' ? '_' : c;
    std::erase(name, '>');
    return name;
}

std::string ModuleOf(const std::string& full)
{
    std::string base = full.substr(0, full.find('<'));
    return base.substr(0, base.rfind('.'));
}

template <class... Rows>
void ExpectNames(DelegateRows<Rows...>)
{
    std::set<const Engine::DelegateType*> types;
    auto one = [&](int number, const Engine::DelegateType& type, const char* luaName, const char* module) {
        SCOPED_TRACE(number);
        EXPECT_EQ(LuaNameOf(type.name), luaName);
        EXPECT_EQ(ModuleOf(type.name), module);
        EXPECT_TRUE(types.insert(&type).second) << "rows share a type";
    };
    (one(Rows::number, Rows::Type::Type(), Rows::luaName, Rows::module), ...);
}

TEST(DelegateTable, ConstructorNamesAndModulesFollowTheTypeNames)
{
    ExpectNames(DelegateTable {});
}

} // namespace
