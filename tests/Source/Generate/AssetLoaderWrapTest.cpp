/*
 * Drives AssetLoader from Lua scripts through its binding and checks what scripts can read, write
 * and call. The script fixture adds a bound Lua state to the asset loader fixture, and loading
 * advances as the tests run frames until a script condition holds. Most checks are script
 * expressions, while the loaded assets are also examined from C++.
 */
#include "Source/Generate/AssetLoaderWrap.h"

#include "Scr/Mode/AssetLoaderFixture.h"
#include "Source/Generate/LuaBinder.h"
#include "Support/ScriptState.h"

#include <gtest/gtest.h>

namespace {

// The base class is built first, so the temporary folder already exists when its path is given to
// scripts as the global dir.
class AssetLoaderScript : public AssetLoaderTest {
protected:
    AssetLoaderScript() { s.SetGlobal("dir", dir.Path().string()); }

    // Runs `poll` once a frame until it is true, at most a bounded time.
    bool PollUntil(const std::string& poll)
    {
        return WaitFor([&] {
            // The frame comes before the check, so even a condition that holds at once costs one
            // frame.
            Frame();
            return s.True(poll);
        });
    }

    ScriptState s {ScriptState::Bound {&LuaBinder::Bind}};
};

TEST_F(AssetLoaderScript, AScriptLoadsABundleAndPollsForItsAssets)
{
    PackSample(dir.Path() / "res/ships/x.ab", "res");
    ASSERT_EQ(s.Run("loader = AssetLoader.New(); loader:LoadAsync('ships/x.ab', nil, true, false)"), "");
    // No frame has run since the call, so loading has been requested but neither assets nor an
    // error can be seen yet.
    EXPECT_TRUE(s.True("loader.assets == nil and loader.error == nil and loader.path == 'ships/x.ab'"));
    EXPECT_TRUE(s.True("loader.assetBundleCreateRequest ~= nil and loader.assetBundleRequest == nil"));
    ASSERT_TRUE(PollUntil("loader.assets ~= nil"));
    EXPECT_TRUE(s.True("loader.assets.Length == 3"));
    EXPECT_TRUE(s.True("loader.assets[1] ~= nil"));
    const auto loader = s.Eval<std::shared_ptr<AssetLoader>>("loader");
    ASSERT_TRUE(loader);
    EXPECT_EQ(Describe(loader->GetAssets()),
        std::vector<std::string>(
            {"TextAsset data.bytes:\x01\x02", "TextAsset label.txt:res", "Texture2D ui/icon.png"}));
    EXPECT_TRUE(s.True("loader.assetBundleRequest ~= nil and loader.error == nil"));
    // This copy outlives the loader's own list and shows what Destroy(true) does to the assets
    // themselves: the three entries remain, but each now describes as "(none)".
    const auto held = loader->GetAssets();
    ASSERT_EQ(s.Run("loader:Destroy(true)"), "");
    EXPECT_TRUE(s.True("loader.assets == nil and loader.assetBundleCreateRequest == nil"));
    EXPECT_EQ(Describe(held), std::vector<std::string>(3, "(none)"));
}

TEST_F(AssetLoaderScript, AFailedOpenReadsAsTheErrorText)
{
    ASSERT_EQ(s.Run("loader = AssetLoader.New(); loader:LoadAsync('none.ab', nil, false, false)"), "");
    // Assets are nil before and after a failure, so the error is what ends the wait.
    ASSERT_TRUE(PollUntil("loader.assets == nil and loader.error ~= nil"));
    EXPECT_TRUE(s.True("loader.error == 'assetBundleCreateRequest isDone, no  assetBundle!'"));
    EXPECT_TRUE(s.True("loader.assetBundleCreateRequest == nil"));
}

TEST_F(AssetLoaderScript, TheFieldsAreWritableAndAssetsIsNot)
{
    // Run returns an empty text on success, so each of these assignments must be accepted; the one
    // to assets further down must give an error.
    const char* kWrites[] = {
        "loader.path = 'p'",
        "loader.type = 'TextAsset'",
        "loader.error = 'e'",
        "loader.assetBundleCreateRequest = nil",
        "loader.assetBundleRequest = nil",
    };
    ASSERT_EQ(s.Run("loader = AssetLoader.New()"), "");
    for (const char* write : kWrites) {
        SCOPED_TRACE(write);
        EXPECT_EQ(s.Run(write), "");
    }
    EXPECT_TRUE(s.True("loader.path == 'p' and loader.type == 'TextAsset' and loader.error == 'e'"));
    EXPECT_NE(s.Run("loader.assets = {}"), "");
    EXPECT_TRUE(s.True("tostring(loader) ~= nil"));
    // A plain object: no engine-object equality.
    EXPECT_TRUE(s.True("getmetatable(loader).__eq == nil"));
}

TEST_F(AssetLoaderScript, LoadAsyncTakesExactlyItsFourArguments)
{
    ASSERT_EQ(s.Run("loader = AssetLoader.New()"), "");
    // The colon passes the loader itself as the first argument, so three written arguments are
    // reported as 4 and five as 6.
    const std::pair<const char*, const char*> kCalls[] = {
        {"loader:LoadAsync('x.ab', nil, false)", "no overload for method takes '4' arguments"},
        {"loader:LoadAsync('x.ab', nil, false, false, 1)", "no overload for method takes '6' arguments"},
    };
    for (const auto& [code, text] : kCalls) {
        SCOPED_TRACE(code);
        const std::string error = s.Run(code);
        EXPECT_NE(error.find(text), std::string::npos) << error;
    }
    EXPECT_EQ(s.Run("loader:LoadAsync('x.ab', nil, false, false)"), "");
}

TEST_F(AssetLoaderScript, AMissingManifestIsAScriptError)
{
    const std::string error = s.Run("AssetLoader.LoadAssetBundleManifest()");
    EXPECT_NE(error.find("manifest"), std::string::npos) << error;
    // Once the manifest has been packed the same call succeeds, so the earlier failure is not
    // remembered.
    Pack({"manifest", (dir.Path() / "res/Window").string(), "x.ab"});
    EXPECT_TRUE(s.True("AssetLoader.LoadAssetBundleManifest() ~= nil"));
}

} // namespace
