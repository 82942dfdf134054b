/*
 * Checks how module names turn into files on a search path, and what a state reports when that
 * fails. The fixture gives a test its own temporary folder and a loader whose search path points
 * there. The loader is never handed to the states, yet they find its files, so it has to exist
 * with its path set before a state requires anything.
 */
#include "Lua/LuaException.h"
#include "Lua/LuaFileLoaderBase.h"
#include "Lua/LuaStack.h"
#include "Lua/LuaState.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace {

struct LuaFileLoaderTest : ::testing::Test {
    // The process id and the test's name keep parallel runs out of each other's folder.
    fs::path dir = fs::temp_directory_path() /
        ("loader-" + std::to_string(::getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::unique_ptr<Lua::LuaFileLoaderBase> loader = std::make_unique<Lua::LuaFileLoaderBase>();

    void SetUp() override
    {
        fs::create_directories(dir);
        loader->AddSearchPath((dir / "?.lua").string());
    }
    void TearDown() override { fs::remove_all(dir); }

    void Write(const std::string& rel, const std::string& text)
    {
        fs::create_directories((dir / rel).parent_path());
        std::ofstream(dir / rel, std::ios::binary) << text;
    }
};

TEST_F(LuaFileLoaderTest, RequireTurnsDotsIntoFolders)
{
    Write("a/b/c.lua", "return { value = 42 }");
    Lua::LuaState state;
    state.DoString("ok = require('a.b.c').value == 42");
    lua_getglobal(state.L(), "ok");
    EXPECT_TRUE(lua_toboolean(state.L(), -1));
}

TEST_F(LuaFileLoaderTest, MissingModuleListsTheSearchedFiles)
{
    Lua::LuaState state;
    try {
        state.Require("no.such");
        FAIL() << "no error";
    } catch (const Lua::LuaException& e) {
        EXPECT_NE(std::string(e.what()).find("no file '" + (dir / "no/such.lua").string() + "'"), std::string::npos)
            << e.what();
    }
}

TEST_F(LuaFileLoaderTest, EmptyFileIsAnEmptyChunk)
{
    Write("empty.lua", "");
    auto bytes = loader->ReadFile("empty");
    // An empty file has to differ from an absent one: the result is set, but holds no bytes.
    ASSERT_TRUE(bytes);
    EXPECT_TRUE(bytes->empty());
    Lua::LuaState state;
    EXPECT_NO_THROW(state.Require("empty"));
}

TEST_F(LuaFileLoaderTest, ChunkNamesFollowTheDebuggerSwitch)
{
    Write("m.lua", "function where() return debug.getinfo(1, 'S').source end");
    for (bool debugger : {true, false}) {
        SCOPED_TRACE(debugger);
        Lua::LuaState::openLuaDebugger = debugger;
        Lua::LuaState state;
        state.Require("m");
        std::string source = state.GetFunction("where").Invoke<std::string>();
        // A leading '@' is Lua's mark for a chunk name that is a file name. With the switch on the
        // full path follows it, with the switch off just m.lua.
        EXPECT_EQ(source, "@" + (debugger ? (dir / "m.lua").string() : "m.lua"));
    }
    Lua::LuaState::openLuaDebugger = true;
}

TEST_F(LuaFileLoaderTest, NativeModuleSearchersAreNotUsed)
{
    Lua::LuaState state;
    // Stock Lua 5.1 has four searchers, two of them for native libraries, so a count of 2 shows
    // that pair is gone.
    state.DoString(
        "ok = #package.loaders == 2 and package.loadlib == nil and require('ffi') ~= nil and io ~= nil and os ~= nil");
    lua_getglobal(state.L(), "ok");
    EXPECT_TRUE(lua_toboolean(state.L(), -1));
}

TEST_F(LuaFileLoaderTest, AModuleNameWithANulIsAnError)
{
    Write("sub/mod.lua", "loads = (loads or 0) + 1 return {}");
    Lua::LuaState state;
    // The second name holds a NUL between 'sub/mod' and 'x'. Cut short at the NUL it would lead to
    // the file already loaded as 'sub.mod', but under a new key, so the file would run again and
    // loads would become 2.
    state.DoString("require 'sub.mod' ok, err = pcall(require, 'sub/mod\\0x')");
    state.DoString("assert(not ok and loads == 1, tostring(err))");
    state.DoString("assert(err:find('a module name must not hold a NUL byte', 1, true), err)");
}

} // namespace
