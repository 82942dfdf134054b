#include "Scr/Mode/EncryptUtil.h"

#include "Engine/AssetBundleFormat.h"
#include "SeashellConfig.h"
#include "Support/RunProgram.h"
#include "Support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;

ProgramRun Pack(const TempDir& dir, std::vector<std::string> args)
{
    return RunProgram(dir, SEASHELL_PACK, std::move(args));
}

std::string Scrambled(std::string bytes)
{
    const uint8_t k = uint8_t(BuildConfig::kScriptScrambleKey % BuildConfig::kScrambleKeyModulus);
    for (char& c : bytes)
        c = char(uint8_t(c) + k);
    return bytes;
}

const std::string kStart = "print('hi')\n";
// Past one 64-byte block, with bytes that wrap when scrambled.
const std::string kDeep = "return {\0\xfa\xfb\xfc\xfd\xfe\xff}"s + std::string(200, '\xf0');

TEST(SeashellPack, ScriptsAreScrambledTheWayTheShellReadsThem)
{
    TempDir dir;
    WriteFile(dir.Path() / "in/LuaScript/start.lua", kStart);
    WriteFile(dir.Path() / "in/a/b/c.lua", kDeep);
    WriteFile(dir.Path() / "in/empty.lua", "");
    WriteFile(dir.Path() / "in/notes.txt", "not a script");
    const ProgramRun run = Pack(dir, {"scripts", (dir.Path() / "in").string(), (dir.Path() / "out").string()});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(ReadFile(dir.Path() / "out/LuaScript/start.lua"), Scrambled(kStart));
    EXPECT_EQ(ReadFile(dir.Path() / "out/a/b/c.lua"), Scrambled(kDeep));
    EXPECT_EQ(ReadFile(dir.Path() / "out/empty.lua"), "");
    EXPECT_FALSE(fs::exists(dir.Path() / "out/notes.txt"));

    auto read = Engine::BytesOf(ReadFile(dir.Path() / "out/a/b/c.lua"));
    EncryptUtil::Decrypt(read, BuildConfig::kScriptScrambleKey);
    EXPECT_EQ(std::string(read->begin(), read->end()), kDeep);
}

TEST(SeashellPack, PlainScriptsAreCopiedUnchanged)
{
    TempDir dir;
    WriteFile(dir.Path() / "in/a/b/c.lua", kDeep);
    const ProgramRun run =
        Pack(dir, {"scripts", "--plain", (dir.Path() / "in").string(), (dir.Path() / "out").string()});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(ReadFile(dir.Path() / "out/a/b/c.lua"), kDeep);
}

TEST(SeashellPack, BundlesGetTheFillerHeaderTheLoaderSkips)
{
    TempDir dir;
    const std::string bundle = "kelp\0\x01\x02 bundle"s;
    WriteFile(dir.Path() / "in/ui_main.ab", bundle);
    const ProgramRun run =
        Pack(dir, {"bundles", (dir.Path() / "AB").string(), (dir.Path() / "in/ui_main.ab").string()});
    ASSERT_EQ(run.status, 0) << run.err;
    const std::string packed = ReadFile(dir.Path() / "AB/ui_main.ab");
    const auto n = size_t(EncryptUtil::BundleHeaderLength("AB/ui_main.ab", BuildConfig::kBundleHeaderModulus));
    ASSERT_EQ(packed.size(), n + bundle.size());
    EXPECT_EQ(packed.substr(n), bundle);
    // openssl md5 of "ui_main.ab" is 872ebdf5..., so filler bytes 0 and 1 are 0 and '7' mod F.
    if (n >= 2) {
        EXPECT_EQ(uint8_t(packed[0]), 0);
        EXPECT_EQ(uint8_t(packed[1]), uint8_t('7' % BuildConfig::kBundleFillerModulus));
    }
}

struct FailureCase {
    const char* name;
    std::vector<std::string> args;
    int status;
    const char* message;
};

TEST(SeashellPack, MisuseAndFailuresExitNonZeroWithAMessage)
{
    TempDir dir;
    const std::string input = (dir.Path() / "in").string();
    const std::string file = (dir.Path() / "in/x.ab").string();
    WriteFile(file, "bundle");
    const FailureCase cases[] = {
        {"no command", {}, 2, "seashell-pack: no command given"},
        {"unknown command", {"zip"}, 2, "seashell-pack: unknown command: zip"},
        {"unknown option", {"scripts", "--fast", input, input + "2"}, 2, "seashell-pack: unknown option: --fast"},
        {"one folder", {"scripts", input}, 2, "seashell-pack: scripts takes INPUT_DIR and OUTPUT_DIR"},
        {"no files", {"bundles", input}, 2, "seashell-pack: bundles takes OUTPUT_DIR and at least one FILE"},
        {"missing folder", {"scripts", input + "/none", input + "2"}, 1, "seashell-pack: not a folder: "},
        {"missing file", {"bundles", input + "2", input + "/none.ab"}, 1, "seashell-pack: not a file: "},
        {"over its own input", {"bundles", input, file}, 1, "seashell-pack: output would overwrite input "},
        {"two inputs one name", {"bundles", input + "2", file, input + "/../in/x.ab"}, 1,
            "seashell-pack: two inputs would be written to "},
        {"bundle without output", {"bundle", input}, 2, "seashell-pack: bundle takes INPUT_DIR and OUTPUT_FILE"},
        {"bundle of no folder", {"bundle", input + "/none", input + "2/x.ab"}, 1, "seashell-pack: not a folder: "},
        {"bundle over its own input", {"bundle", input, file}, 1, "seashell-pack: output would overwrite input "},
        {"manifest without output", {"manifest"}, 2, "seashell-pack: manifest takes OUTPUT_FILE and the BUNDLEs"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const ProgramRun run = Pack(dir, c.args);
        EXPECT_EQ(run.status, c.status);
        EXPECT_EQ(run.err.rfind(c.message, 0), 0u) << run.err;
        if (c.status == 2) {
            EXPECT_NE(run.err.find("usage: seashell-pack"), std::string::npos);
        }
    }
    EXPECT_EQ(ReadFile(file), "bundle");
}

// The entries of the bundle in `file` read at `offset`, as "kind name=data".
std::vector<std::string> Entries(const std::string& file, uint64_t offset)
{
    Engine::FileBundleSource source(file);
    std::string failure;
    const auto table = Engine::AssetBundleFormat::ReadTable(source, offset, failure);
    if (!table) return {"refused: " + failure};
    std::vector<std::string> out;
    for (const auto& entry : table->entries) {
        std::string data(entry.size, '\0');
        source.Read(entry.offset, data.data(), data.size());
        out.push_back(std::to_string(int(entry.kind)) + " " + entry.name + "=" + data);
    }
    return out;
}

TEST(SeashellPack, AFolderBecomesOneBundleBehindTheHeaderOfItsName)
{
    TempDir dir;
    WriteFile(dir.Path() / "in/readme.txt", "kelp");
    WriteFile(dir.Path() / "in/ui/icon.png", "png");
    WriteFile(dir.Path() / "in/ui/data.bytes", "\0\xff"s);
    WriteFile(dir.Path() / "in/ui/empty.json", "");
    const std::string out = (dir.Path() / "AB/ships/ui_main.ab").string();
    const ProgramRun run = Pack(dir, {"bundle", (dir.Path() / "in").string(), out});
    ASSERT_EQ(run.status, 0) << run.err;
    const auto n = uint64_t(EncryptUtil::BundleHeaderLength("ui_main.ab", BuildConfig::kBundleHeaderModulus));
    EXPECT_EQ(Entries(out, n),
        std::vector<std::string>(
            {"1 readme.txt=kelp", "2 ui/data.bytes=\0\xff"s, "1 ui/empty.json=", "3 ui/icon.png=png"}));
    // The filler in front is the header writer's, byte for byte.
    const auto bare = Engine::BytesOf(ReadFile(out).substr(size_t(n)));
    EXPECT_EQ(*EncryptUtil::EncryptAB(out, bare, BuildConfig::kBundleHeaderModulus), *Engine::BytesOf(ReadFile(out)));
    EXPECT_EQ(Entries(out, n + 1).at(0).rfind("refused: ", 0), 0u);
}

TEST(SeashellPack, ScenesMakeASceneBundleAndMixedFoldersAreRefused)
{
    TempDir dir;
    WriteFile(dir.Path() / "scenes/Harbour.scene", "h");
    const std::string out = (dir.Path() / "harbour.ab").string();
    ASSERT_EQ(Pack(dir, {"bundle", (dir.Path() / "scenes").string(), out}).status, 0);
    const auto n = uint64_t(EncryptUtil::BundleHeaderLength(out, BuildConfig::kBundleHeaderModulus));
    EXPECT_EQ(Entries(out, n), std::vector<std::string>({"5 Harbour.scene=h"}));
    WriteFile(dir.Path() / "scenes/notes.txt", "n");
    const ProgramRun mixed = Pack(dir, {"bundle", (dir.Path() / "scenes").string(), out});
    EXPECT_EQ(mixed.status, 1);
    EXPECT_NE(mixed.err.find("scenes only"), std::string::npos) << mixed.err;
}

TEST(SeashellPack, TheManifestListsTheBundlesWithoutAHeader)
{
    TempDir dir;
    const std::string out = (dir.Path() / "res/Android").string();
    const ProgramRun run = Pack(dir, {"manifest", out, "AB/ships.ab", "ui_main.ab"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(Entries(out, 0), std::vector<std::string>({"4 AssetBundleManifest=ships.ab\nui_main.ab\n"}));
}

TEST(SeashellPack, HelpPrintsUsage)
{
    TempDir dir;
    const ProgramRun run = Pack(dir, {"--help"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out.rfind("usage: seashell-pack", 0), 0u);
}

} // namespace
