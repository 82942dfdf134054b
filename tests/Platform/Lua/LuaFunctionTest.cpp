/*
 * Drives Lua functions from C++ through LuaFunction and checks what a call leaves behind. Most
 * tests define a global function, note the stack height, make a call that works or fails, and
 * compare the height again. The rest follow the reference itself: copies share one handle, which
 * can be disposed, outlive its state, be dropped on another thread or call itself too deeply.
 */
#include "Lua/LuaStack.h"
#include "Lua/LuaState.h"
#include "Lua/LuaValue.h"

#include <gtest/gtest.h>

#include <any>
#include <thread>

using Lua::LuaException;
using Lua::LuaFunction;
using Lua::LuaState;

namespace {

struct LuaFunctionTest : ::testing::Test {
    std::unique_ptr<LuaState> state = std::make_unique<LuaState>();
    // Read from state, so it must be declared after it. It dangles once a test resets state.
    lua_State* L = state->L();

    LuaFunction Define(const char* name, const char* code)
    {
        state->DoString(code);
        return state->GetFunction(name);
    }
};

TEST_F(LuaFunctionTest, CallPassesArgumentsAndReadsTheFirstResult)
{
    auto add = Define("add", "function add(a, b) return a + b, 'ignored' end");
    int top = lua_gettop(L);
    EXPECT_EQ(add.Invoke<int>(2, 3), 5);
    EXPECT_EQ(lua_gettop(L), top);
}

TEST_F(LuaFunctionTest, StackIsRestoredAfterAFailedCall)
{
    auto fail = Define("fail", "function fail() error('boom') end");
    int top = lua_gettop(L);
    try {
        fail.Call();
        FAIL() << "no error";
    } catch (const LuaException& e) {
        EXPECT_NE(std::string(e.what()).find("boom"), std::string::npos);
        EXPECT_NE(std::string(e.what()).find("stack traceback"), std::string::npos);
    }
    EXPECT_EQ(lua_gettop(L), top);
}

// An argument that cannot cross ends the call before it starts: nothing runs, the stack is as it
// was, and the reference can be called again.
TEST_F(LuaFunctionTest, ArgumentThatCannotCrossLeavesTheStackAsItWas)
{
    struct Opaque { };
    auto count = Define("count", "calls = 0 function count(...) calls = calls + 1 end");
    int top = lua_gettop(L);
    try {
        // The bad value stands second, so an argument that could cross comes before it and must
        // not stay on the stack.
        count.Call(1, std::any(Opaque {}), 3);
        FAIL() << "no error";
    } catch (const LuaException& e) {
        EXPECT_NE(std::string(e.what()).find("cannot be passed to a script"), std::string::npos) << e.what();
    }
    EXPECT_EQ(lua_gettop(L), top);
    count.Call(1, 2, 3);
    EXPECT_EQ(lua_gettop(L), top);
    // Only the second call ran the function; had the failed one started it, calls would be 2.
    state->DoString("assert(calls == 1)");
}

TEST_F(LuaFunctionTest, WrongResultKindEndsTheCallAndNamesTheKinds)
{
    auto none = Define("none", "function none() end");
    int top = lua_gettop(L);
    try {
        // A function without results is read as if it had returned nil, which is no boolean.
        none.Invoke<bool>();
        FAIL() << "no error";
    } catch (const LuaException& e) {
        EXPECT_NE(std::string(e.what()).find("boolean expected, got nil"), std::string::npos) << e.what();
    }
    EXPECT_EQ(lua_gettop(L), top);
}

TEST_F(LuaFunctionTest, InstalledMessageHandlerReplacesTheTraceback)
{
    // Level 0 stops error() from adding a source position, so the handler gets exactly 'boom' and
    // the whole message can be compared.
    auto fail = Define("fail", "function fail() error('boom', 0) end");
    auto handler = Define("dumpstack", "function dumpstack(e) return 'handled: ' .. e end");
    state->dumpstackRef() = handler.GetReference();
    try {
        fail.Call();
        FAIL() << "no error";
    } catch (const LuaException& e) {
        EXPECT_STREQ(e.what(), "handled: boom");
    }
}

TEST_F(LuaFunctionTest, OneLuaFunctionReadTwiceSharesOneHandle)
{
    auto a = Define("f", "function f() end");
    auto b = state->GetFunction("f");
    EXPECT_EQ(a.Handle(), b.Handle());
    EXPECT_TRUE(a == b);
    // Disposal acts on the shared handle, so b dies with a. The Lua function is still a global,
    // and reading it again makes a new live handle.
    a.Dispose();
    EXPECT_FALSE(b.IsAlive());
    auto c = state->GetFunction("f");
    EXPECT_TRUE(c.IsAlive());
    EXPECT_NE(c.Handle(), b.Handle());
}

TEST_F(LuaFunctionTest, ReferenceOutlivingItsStateIsDisposed)
{
    auto f = Define("f", "function f() end");
    state.reset();
    EXPECT_FALSE(f.IsAlive());
    EXPECT_EQ(f.GetLuaState(), nullptr);
    try {
        f.Call();
        FAIL() << "no error";
    } catch (const LuaException& e) {
        EXPECT_STREQ(e.what(), "LuaFunction has been disposed");
    }
}

TEST_F(LuaFunctionTest, ReleaseOnAnotherThreadWaitsForCollect)
{
    auto f = Define("f", "function f() end");
    int ref = f.GetReference();
    // The move leaves the thread with the only reference, so the last release happens there. The
    // registry index was read before, as f is empty afterwards.
    std::thread([g = std::move(f)]() mutable { g.Reset(); }).join();
    lua_rawgeti(L, LUA_REGISTRYINDEX, ref);
    EXPECT_TRUE(lua_isfunction(L, -1)) << "released off the main thread before collection";
    lua_pop(L, 1);
    state->Collect();
    lua_rawgeti(L, LUA_REGISTRYINDEX, ref);
    // A freed registry slot need not hold nil, so the check asks only that the function is gone.
    EXPECT_FALSE(lua_isfunction(L, -1));
    lua_pop(L, 1);
}

// Calls its first argument with that argument itself, which closes the loop from Lua to C++ and
// back. The body runs inside ProtectedCall because f.Call can throw while Lua frames are still
// waiting below it.
int CallBack(lua_State* L)
{
    return Lua::ProtectedCall(L, [L] {
        auto f = Lua::Check<LuaFunction>(L, 1);
        f.Call(f);
        return 0;
    });
}

TEST_F(LuaFunctionTest, NestedCallsOfOneReferenceStopAtTheDepthLimit)
{
    lua_pushcfunction(L, CallBack);
    lua_setglobal(L, "callback");
    state->DoString("depth = 0 function recurse(self) depth = depth + 1 callback(self) end");
    auto recurse = state->GetFunction("recurse");
    try {
        recurse.Call(recurse);
        FAIL() << "no error";
    } catch (const LuaException& e) {
        EXPECT_NE(std::string(e.what()).find("LuaFunction recursion too deep"), std::string::npos);
    }
    lua_getglobal(L, "depth");
    // The script counts before it calls back, so depth is the number of calls that got in: the
    // outer one and 28 nested ones. The next one was refused.
    EXPECT_EQ(lua_tointeger(L, -1), 29);
    lua_pop(L, 1);
    // The unwinding has to take back each level it added, or later calls through this handle would
    // start closer to the limit.
    EXPECT_EQ(recurse.Handle()->depth, 0u);
}

} // namespace
