#include "Scr/Mode/AssetLoader.h"

#include "Engine/Application.h"
#include "Engine/AssetBundle.h"
#include "Engine/AssetBundleManifest.h"
#include "Engine/Texture2D.h"
#include "Scr/Mode/AssetLoaderFixture.h"
#include "Scr/Mode/EncryptUtil.h"
#include "SeashellConfig.h"
#include "Support/Errors.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;
using Engine::LogType;
using Strings = std::vector<std::string>;
using namespace std::string_literals;

int HeaderLength(const std::string& path)
{
    return EncryptUtil::BundleHeaderLength(path, BuildConfig::kBundleHeaderModulus);
}

Strings Sample(const std::string& label)
{
    return {"TextAsset data.bytes:\x01\x02", "TextAsset label.txt:" + label, "Texture2D ui/icon.png"};
}

TEST(AssetLoaderHeader, TheLengthComesFromTheNameAlone)
{
    const std::pair<const char*, const char*> kSame[] = {
        {"a/b/x.ab", "x.ab"},
        {"ui/main/ui_main.ab", "ui_main.ab"},
        {"x", "x"},
    };
    for (const auto& [path, name] : kSame) {
        SCOPED_TRACE(path);
        EXPECT_EQ(HeaderLength(path), HeaderLength(name));
    }
    // The digest text's byte sum: MD5("") is d41d8cd98f00b204e9800998ecf8427e.
    int sum = 0;
    for (char c : std::string("d41d8cd98f00b204e9800998ecf8427e"))
        sum += c;
    EXPECT_EQ(HeaderLength(""), sum % BuildConfig::kBundleHeaderModulus);
}

struct FolderCase {
    const char* name;
    std::vector<const char*> holders; // folders holding the bundle, each with its own label
    bool exRes;
    bool useExRes;
    const char* readFrom; // the label read, or null when the open must fail
};
const FolderCase kFolders[] = {
    {"downloaded first", {"res", "streaming"}, false, false, "res"},
    {"install package as fallback", {"streaming"}, false, false, "streaming"},
    {"extra resources first", {"exres", "streamingex", "res"}, true, false, "exres"},
    {"extra install package as fallback", {"streamingex"}, true, false, "streamingex"},
    {"extra resources in use but missing", {"streamingex", "res"}, true, true, nullptr},
};

TEST_F(AssetLoaderTest, TheBundleFileIsChosenAmongTheFolders)
{
    for (const auto& c : kFolders) {
        SCOPED_TRACE(c.name);
        for (const char* folder : {"res", "exres", "streaming", "streamingex"})
            fs::remove_all(dir.Path() / folder);
        Config::UseExRes = c.useExRes;
        for (const char* holder : c.holders)
            PackSample(dir.Path() / holder / "ships/x.ab", holder);
        AssetLoader loader;
        loader.LoadAsync("ships/x.ab", std::nullopt, true, c.exRes);
        const auto assets = Poll(loader);
        if (c.readFrom) {
            EXPECT_EQ(Describe(assets), Sample(c.readFrom));
            EXPECT_FALSE(loader.error);
        } else {
            EXPECT_FALSE(assets);
            EXPECT_EQ(loader.error, AssetLoader::kNoBundle);
        }
        EXPECT_EQ(AssetLoader::BundleFile("ships/x.ab", c.exRes),
            c.readFrom ? Folder(c.readFrom) + "ships/x.ab" : std::string());
        loader.Destroy(true);
    }
}

TEST_F(AssetLoaderTest, FoldersInFrontOfTheNameKeepItsHeader)
{
    // The tool writes the header for the file's name; the loader finds it from any folder depth.
    for (const char* path : {"x.ab", "a/x.ab", "a/b/c/x.ab"}) {
        SCOPED_TRACE(path);
        PackSample(dir.Path() / "res" / path, path);
        const std::string bytes = ReadFile(dir.Path() / "res" / path);
        EXPECT_EQ(bytes.substr(size_t(HeaderLength("x.ab")), 8), "SSHBNDL1");
        AssetLoader loader;
        loader.LoadAsync(path, std::nullopt, false, false);
        EXPECT_EQ(Describe(Poll(loader)), Sample(path));
        EXPECT_EQ(loader.path, path);
    }
}

TEST_F(AssetLoaderTest, APollBeforeTheOpenCompletesChangesNothing)
{
    PackSample(dir.Path() / "res/x.ab", "res");
    Engine::AssetBundle::SetCompletionDelay(4);
    AssetLoader loader;
    loader.LoadAsync("x.ab", std::nullopt, false, false);
    const auto request = loader.assetBundleCreateRequest;
    ASSERT_TRUE(request);
    for (int frame = 0; frame < 3; ++frame) {
        EXPECT_FALSE(loader.GetAssets());
        EXPECT_EQ(loader.assetBundleCreateRequest, request);
        EXPECT_FALSE(loader.assetBundleRequest);
        EXPECT_FALSE(loader.error);
        EXPECT_FALSE(request->isDone());
        Frame();
    }
    EXPECT_EQ(Describe(Poll(loader)), Sample("res"));
}

TEST_F(AssetLoaderTest, TypedLoadsTakeOnlyThatType)
{
    PackSample(dir.Path() / "res/x.ab", "res");
    const std::pair<std::optional<std::string>, Strings> kTypes[] = {
        {std::nullopt, Sample("res")},
        {"TextAsset", {"TextAsset data.bytes:\x01\x02", "TextAsset label.txt:res"}},
        {"Texture2D", {"Texture2D ui/icon.png"}},
        {"AudioClip", {}},
    };
    for (const auto& [type, expected] : kTypes) {
        SCOPED_TRACE(type.value_or("(all)"));
        AssetLoader loader;
        loader.LoadAsync("x.ab", type, false, false);
        const auto assets = Poll(loader);
        ASSERT_TRUE(assets);
        EXPECT_EQ(Describe(assets), expected);
        EXPECT_EQ(loader.type, type);
        // Every later poll hands over the same assets.
        EXPECT_EQ(loader.GetAssets(), assets);
        loader.Destroy(true);
    }
    AssetLoader images;
    images.LoadAsync("x.ab", "Texture2D", false, false);
    const auto image = std::dynamic_pointer_cast<Engine::Texture2D>(Poll(images)->at(0));
    ASSERT_TRUE(image);
    EXPECT_EQ(std::string(image->encodedImage()->begin(), image->encodedImage()->end()), "image of res");
}

TEST_F(AssetLoaderTest, ASceneBundleGivesItselfOnEveryPoll)
{
    PackBundle(dir.Path() / "res/scenes/harbour.ab", {{"Harbour.scene", "h"}, {"Reef.scene", "r"}});
    AssetLoader loader;
    loader.LoadAsync("scenes/harbour.ab", std::nullopt, false, false);
    const auto first = Poll(loader);
    ASSERT_TRUE(first);
    ASSERT_EQ(first->size(), 1u);
    const auto bundle = std::dynamic_pointer_cast<Engine::AssetBundle>(first->at(0));
    ASSERT_TRUE(bundle);
    EXPECT_TRUE(bundle->isStreamedSceneAssetBundle());
    EXPECT_EQ(bundle->name(), "harbour.ab");
    EXPECT_EQ(*bundle->GetAllScenePaths(), Strings({"Harbour.scene", "Reef.scene"}));
    for (int frame = 0; frame < 3; ++frame) {
        Frame();
        const auto again = loader.GetAssets();
        ASSERT_TRUE(again);
        EXPECT_EQ(*again, *first);
        EXPECT_FALSE(loader.assetBundleRequest);
    }
}

TEST_F(AssetLoaderTest, DestroyUnloadsTheBundleAndClearsBothRequests)
{
    PackSample(dir.Path() / "res/x.ab", "res");
    for (bool all : {true, false}) {
        SCOPED_TRACE(all);
        AssetLoader loader;
        loader.LoadAsync("x.ab", std::nullopt, false, false);
        const auto assets = Poll(loader);
        ASSERT_TRUE(assets);
        const auto bundle = loader.assetBundleCreateRequest->assetBundle();
        loader.Destroy(all);
        EXPECT_FALSE(loader.assetBundleCreateRequest);
        EXPECT_FALSE(loader.assetBundleRequest);
        EXPECT_FALSE(Engine::Alive(bundle));
        EXPECT_FALSE(loader.GetAssets());
        // true destroys the loaded assets with the bundle, so they read as none.
        EXPECT_EQ(Describe(assets), all ? Strings(3, "(none)") : Sample("res"));
    }
}

TEST_F(AssetLoaderTest, ASecondLoadNeverHandsBackTheFirstBundlesAssets)
{
    PackSample(dir.Path() / "res/first.ab", "first");
    PackSample(dir.Path() / "res/second.ab", "second");
    AssetLoader loader;
    loader.LoadAsync("first.ab", std::nullopt, false, false);
    const auto first = Poll(loader);
    ASSERT_TRUE(first);
    const auto firstBundle = loader.assetBundleCreateRequest->assetBundle();

    Engine::AssetBundle::SetCompletionDelay(3);
    loader.LoadAsync("second.ab", std::nullopt, false, false);
    EXPECT_FALSE(loader.assetBundleRequest);
    EXPECT_FALSE(loader.GetAssets());
    EXPECT_EQ(Describe(Poll(loader)), Sample("second"));
    // Nothing was unloaded: the first bundle and its assets stay.
    EXPECT_TRUE(Engine::Alive(firstBundle));
    EXPECT_EQ(Describe(first), Sample("first"));
}

struct FailureCase {
    const char* name;
    const char* path;
    // Turns the good bundle file into the failing one (or removes it).
    void (*spoil)(const fs::path& file);
};

std::string Bytes(const fs::path& file)
{
    return ReadFile(file);
}
void Put(const fs::path& file, const std::string& bytes)
{
    WriteFile(file, bytes);
}

const FailureCase kFailures[] = {
    {"missing file", "x.ab", [](const fs::path& f) { fs::remove(f); }},
    {"empty file", "x.ab", [](const fs::path& f) { Put(f, ""); }},
    {"truncated", "x.ab", [](const fs::path& f) { Put(f, Bytes(f).substr(0, Bytes(f).size() - 1)); }},
    {"cut inside the table", "x.ab", [](const fs::path& f) { Put(f, Bytes(f).substr(0, Bytes(f).size() / 2)); }},
    {"damaged signature", "x.ab",
        [](const fs::path& f) {
            std::string b = Bytes(f);
            b[size_t(HeaderLength("x.ab"))] ^= 0x20;
            Put(f, b);
        }},
    {"header one byte long", "x.ab", [](const fs::path& f) { Put(f, "\0"s + Bytes(f)); }},
    {"header one byte short", "x.ab", [](const fs::path& f) { Put(f, Bytes(f).substr(1)); }},
    {"a byte after the table", "x.ab", [](const fs::path& f) { Put(f, Bytes(f) + "!"); }},
    {"huge entry count", "x.ab",
        [](const fs::path& f) {
            std::string b = Bytes(f);
            b.replace(size_t(HeaderLength("x.ab")) + 8, 4, "\xff\xff\xff\x7f");
            Put(f, b);
        }},
    {"a folder, not a file", "x.ab",
        [](const fs::path& f) {
            fs::remove(f);
            fs::create_directories(f);
        }},
};

TEST_F(AssetLoaderTest, AFailedOpenSetsTheErrorOnceAndLogsOnlyAWarning)
{
    for (const auto& c : kFailures) {
        SCOPED_TRACE(c.name);
        const fs::path file = dir.Path() / "res" / c.path;
        fs::remove_all(file);
        PackSample(file, "res");
        c.spoil(file);
        heard.clear();
        AssetLoader loader;
        loader.LoadAsync(c.path, std::nullopt, false, false);
        EXPECT_FALSE(Poll(loader));
        EXPECT_EQ(loader.error, AssetLoader::kNoBundle);
        EXPECT_FALSE(loader.assetBundleCreateRequest);
        loader.error = "seen";
        for (int frame = 0; frame < 2; ++frame) {
            Frame();
            EXPECT_FALSE(loader.GetAssets());
        }
        EXPECT_EQ(loader.error, "seen");
        EXPECT_TRUE(heard[LogType::Error].empty());
        EXPECT_TRUE(heard[LogType::Exception].empty());
        EXPECT_EQ(heard[LogType::Warning].size(), 1u);
        fs::remove_all(file);
    }
}

struct ManifestCase {
    Engine::RuntimePlatform platform;
    const char* file;
};
const ManifestCase kManifests[] = {
    {Engine::RuntimePlatform::Android, "Android"},
    {Engine::RuntimePlatform::IPhonePlayer, "IOS"},
    {Engine::RuntimePlatform::WindowsPlayer, "Window"},
    {Engine::RuntimePlatform::LinuxPlayer, "Window"},
    {Engine::RuntimePlatform::OSXEditor, "Window"},
};

TEST_F(AssetLoaderTest, TheManifestIsReadPerPlatformFromTheResourceFolder)
{
    for (const auto& c : kManifests) {
        SCOPED_TRACE(c.file);
        Engine::Application::SetPlatform(c.platform);
        fs::remove_all(dir.Path() / "res");
        Pack({"manifest", (dir.Path() / "res" / c.file).string(), "ships.ab", std::string("ui_") + c.file + ".ab"});
        const auto manifest = AssetLoader::LoadAssetBundleManifest();
        ASSERT_TRUE(manifest);
        EXPECT_TRUE(Engine::Alive(manifest));
        EXPECT_EQ(*manifest->GetAllAssetBundles(), Strings({"ships.ab", std::string("ui_") + c.file + ".ab"}));
        // The manifest's bundle is unloaded; the manifest itself stays.
        for (const auto& object : Engine::Object::LoadedObjects())
            EXPECT_FALSE(std::dynamic_pointer_cast<Engine::AssetBundle>(object));
    }
    fs::remove_all(dir.Path() / "res");
    EXPECT_NE(ErrorText([] { AssetLoader::LoadAssetBundleManifest(); }).find("Window"), std::string::npos);
}

} // namespace
