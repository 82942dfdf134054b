/*
 * Checks a script loader against files written to a temporary folder, both through direct reads
 * and through require in a Lua state. The fixture points the global luaResDir at that folder,
 * while the global LuaEncrypt flag decides whether bytes are unscrambled on the way in. A test
 * therefore has to set the flag to agree with how it wrote its file, unless the mismatch is what
 * it checks. The last test replaces the folder with fixture script trees and starts a whole Lua
 * state on them.
 */
#include "Misc/LuaResLoader.h"

#include "Lua/LuaStack.h"
#include "Lua/LuaState.h"
#include "Scr/Mode/Const/Config.h"
#include "Scr/Mode/EncryptUtil.h"
#include "SeashellConfig.h"
#include "Source/LuaConst.h"
#include "Support/TempDir.h"

#include <gtest/gtest.h>

namespace {

struct LuaResLoaderTest : ::testing::Test {
    TempDir dir;
    LuaResLoader loader;
    // Both globals are captured while the fixture is constructed, before SetUp redirects the
    // folder, so TearDown can restore them even after a failed assertion.
    std::string savedDir = LuaConst::luaResDir;
    bool savedEncrypt = Config::LuaEncrypt;

    void SetUp() override { LuaConst::luaResDir = dir.Path().string(); }
    void TearDown() override
    {
        LuaConst::luaResDir = savedDir;
        Config::LuaEncrypt = savedEncrypt;
    }

    void Write(const std::string& rel, const std::string& text, bool scrambled)
    {
        auto bytes = Engine::BytesOf(text);
        // Encrypt changes the shared buffer in place, so the write below stores the scrambled
        // bytes.
        if (scrambled) EncryptUtil::Encrypt(bytes, BuildConfig::kScriptScrambleKey);
        auto path = dir.Path() / rel;
        std::filesystem::create_directories(path.parent_path());
        WriteFile(path, std::string(bytes->begin(), bytes->end()));
    }
    std::string Read(const std::string& name)
    {
        auto bytes = loader.ReadFile(name);
        return std::string(bytes->begin(), bytes->end());
    }
};

TEST_F(LuaResLoaderTest, FindsModulesUnderTheScriptFolder)
{
    Config::LuaEncrypt = false;
    Write("a/b/c.lua", "return 'abc'", false);
    Write("x.lua", "return 'x'", false);
    EXPECT_EQ(Read("a/b/c"), "return 'abc'");
    EXPECT_EQ(Read("x.lua"), "return 'x'");
    EXPECT_EQ(Read((dir.Path() / "x.lua").string()), "return 'x'");
    Lua::LuaState state;
    // require maps dots to folders, so a.b.c reaches a/b/c.lua. This state is never handed the
    // fixture's loader; it finds the file through luaResDir.
    state.DoString("ok = require('a.b.c') == 'abc'");
    lua_getglobal(state.L(), "ok");
    EXPECT_TRUE(lua_toboolean(state.L(), -1));
}

TEST_F(LuaResLoaderTest, UnscramblesWhenTheScriptsAreScrambled)
{
    for (bool scrambled : {true, false}) {
        SCOPED_TRACE(scrambled);
        Config::LuaEncrypt = scrambled;
        Write("m.lua", "return 7", scrambled);
        EXPECT_EQ(Read("m"), "return 7");
    }
}

TEST_F(LuaResLoaderTest, AMismatchedScriptFailsToLoad)
{
    // The plain text goes through unscrambling and comes out as something Lua cannot load, which
    // surfaces as an exception.
    Write("m.lua", "return 7", false);
    Config::LuaEncrypt = true;
    Lua::LuaState state;
    EXPECT_THROW(state.Require("m"), Lua::LuaException);
}

TEST_F(LuaResLoaderTest, AnEmptyScriptIsAnEmptyArray)
{
    Config::LuaEncrypt = true;
    Write("empty.lua", "", true);
    // The result is dereferenced, so an empty file must give an empty array rather than a null
    // pointer.
    EXPECT_TRUE(loader.ReadFile("empty")->empty());
}

TEST_F(LuaResLoaderTest, AMissingModuleNamesItsPath)
{
    Config::LuaEncrypt = false;
    Lua::LuaState state;
    std::string expected = "File Not Exists!path:" + dir.Path().string() + "/no/such.lua";
    try {
        state.Require("no.such");
        FAIL() << "no error";
    } catch (const Lua::LuaException& e) {
        // A substring search is used because the exception text may hold more than the loader's
        // own message.
        EXPECT_NE(std::string(e.what()).find(expected), std::string::npos) << e.what();
    }
}

TEST_F(LuaResLoaderTest, TheNotFoundDescriptionListsEveryPlace)
{
    loader.AddSearchPath("/base/?.lua");
    // The added search path is listed first and luaResDir last. The name's own .lua is dropped
    // before it replaces the question mark, giving /base/a/b.lua and not a doubled extension.
    EXPECT_EQ(loader.FindFileError("a/b.lua"),
        "\n\tno file '/base/a/b.lua'\n\tno file './Resources/a/b.lua'\n\tno file '" + dir.Path().string() +
            "/a/b.lua'");
    // A rooted name is not searched for, so it comes back unchanged.
    EXPECT_EQ(loader.FindFileError("/rooted/x"), "/rooted/x");
}

TEST_F(LuaResLoaderTest, TheFixtureScriptsLoadPlainAndScrambled)
{
    for (bool scrambled : {false, true}) {
        SCOPED_TRACE(scrambled);
        Config::LuaEncrypt = scrambled;
        LuaConst::luaResDir = std::string(SEASHELL_FIXTURE_SCRIPTS) + (scrambled ? "/scrambled/lua" : "/plain/lua");
        Lua::LuaState state;
        state.Start();
        state.Require("LuaScript.start");
        EXPECT_TRUE(state.GetFunction("AppearEvent", false));
        EXPECT_TRUE(state.GetTable("UpdateBeat", false));
    }
}

} // namespace
