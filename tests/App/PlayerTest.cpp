// The player as a user runs it, on a script bundle and a settings file of the test's own: a
// bundle whose main scene cannot start, and a settings file with a bad value, fail the run.

#include "Support/RunProgram.h"
#include "Support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;

// Both functions matter to a good start: the "no dumpstack" case below drops the first one, and
// the run then fails although the script itself runs without error.
constexpr const char* kGoodStart = "function dumpstack(e) return tostring(e) end\n"
                                   "function AppearEvent() end\n";
constexpr const char* kNotStarted = "seashell: the main scene's scripts did not start: ";

// The sample bundle laid out as the desktop player finds it, with our own main script.
struct Bundle {
    TempDir dir;

    // The sample content is copied before the packer runs, because the packed scripts go to
    // res/lua inside that copy. The folders app, data and persistent sit beside res under the same
    // temporary folder, so each Bundle is a separate installation.
    explicit Bundle(const std::string& start, const std::string& settings = "")
    {
        fs::copy(SEASHELL_BINARY_DIR "/sample/content", dir.Path() / "res", fs::copy_options::recursive);
        WriteFile(dir.Path() / "src/LuaScript/start.lua", start);
        const ProgramRun packed = RunProgram(
            dir, SEASHELL_PACK, {"scripts", (dir.Path() / "src").string(), (dir.Path() / "res/lua").string()});
        // A constructor cannot use the fatal ASSERT macros, which return from the function; the
        // exception ends the test and carries the packer's own stderr as its message.
        if (packed.status != 0) throw std::runtime_error(packed.err);
        fs::create_directories(dir.Path() / "app/StreamingAssets");
        fs::create_directories(dir.Path() / "data");
        fs::create_directories(dir.Path() / "persistent");
        // An empty text means no settings file at all, not an empty file.
        if (!settings.empty()) WriteFile(dir.Path() / "app/seashell-settings.json", settings);
    }

    // Starts directly in scene 2, the main scene, so neither the login scene nor an install
    // archive is needed. The frame count bounds the run.
    ProgramRun Play()
    {
        return RunProgram(dir, SEASHELL_PLAYER,
            {"--platform", "windows", "--app", (dir.Path() / "app").string(), "--persistent",
                (dir.Path() / "persistent").string(), "--scene", "2", "--frames", "8"});
    }
};

struct StartCase {
    const char* name;
    const char* start; // the main script
    int status;
    const char* why; // what stderr says after kNotStarted, "" for a good run
};

TEST(PlayerRun, FailsTheRunWhenTheMainScriptsDoNotStart)
{
    // The failing scripts break at different stages: the first does not parse, the second parses
    // but raises an error when run, and the third runs to its end but leaves a required function
    // undefined.
    const StartCase kCases[] = {
        {"good", kGoodStart, 0, ""},
        {"syntax error", "local = 1\n", 1, "expected near"},
        {"runtime error", "error('the bundle is broken')\n", 1, "the bundle is broken"},
        {"no dumpstack", "function AppearEvent() end\n", 1, "dumpstack is not a script function"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        Bundle bundle(c.start);
        const ProgramRun run = bundle.Play();
        EXPECT_EQ(run.status, c.status) << run.err;
        const size_t said = run.err.find(kNotStarted);
        if (*c.why == '\0') {
            EXPECT_EQ(said, std::string::npos) << run.err;
        } else {
            // Fatal, since the next search starts at this position and would mean nothing from
            // npos.
            ASSERT_NE(said, std::string::npos) << run.err;
            // Searching from the prefix onwards keeps an earlier stderr line with the same words
            // from passing the case.
            EXPECT_NE(run.err.find(c.why, said), std::string::npos) << run.err;
        }
    }
}

struct SettingsCase {
    const char* settings; // the settings file
    const char* error; // what stderr says, "" for a good run
};

TEST(PlayerRun, RefusesASettingsFileWithABadValueNamingTheKey)
{
    const SettingsCase kCases[] = {
        {R"({"decompressLimit": 1024, "encryptKey": "Reef", "sendTimeout": 3000, "unused": -7})", ""},
        {R"({"decompressLimit": 4294967297})", "setting decompressLimit: expected an integer from 1 to 2147483647"},
        {R"({"decompressLimit": 3000000000})", "setting decompressLimit: expected an integer"},
        {R"({"decompressLimit": -1})", "setting decompressLimit: expected an integer"},
        {R"({"decompressLimit": 0})", "setting decompressLimit: expected an integer"},
        {R"({"decompressLimit": 3.7})", "setting decompressLimit: expected an integer"},
        {R"({"decompressLimit": true})", "setting decompressLimit: expected an integer"},
        {R"({"decompressLimit": "5"})", "setting decompressLimit: expected an integer"},
        {R"({"sendTimeout": 0})", "setting sendTimeout: expected an integer"},
        {R"({"unused": 2147483648})", "setting unused: expected an integer"},
        {R"({"encryptKey": "Kelp!"})", "setting encryptKey: expected a text of 4 UTF-16 units"},
        {R"({"encryptKey": 1234})", "setting encryptKey: expected a text"},
        {R"({"encryptKey": "Reef", "encryptKey": "Kelp"})", "setting encryptKey: the key appears more than once"},
        {R"({"webServiceUrl": "http://127.0.0.1:8080", "hashStr": "ABCDEFGHIJK",
            "analyticsAppId": "0123456789ABCDEF0123456789ABCDEF", "webRequestTimeout": 3})",
            ""},
        {R"({"webServiceUrl": "http://web.seashell.invalid"})", "setting webServiceUrl: expected an https address"},
        {R"({"webServiceUrl": "http://127.0.0.1:80@web.seashell.invalid"})",
            "setting webServiceUrl: expected an https"},
        {R"({"hashStr": "short"})", "setting hashStr: expected a text of 11 UTF-16 units"},
        {R"({"hashStr": "with space!"})", "setting hashStr: expected printable ASCII characters"},
        {R"({"analyticsAppId": "0123456789abcdef0123456789abcdef"})",
            "setting analyticsAppId: expected upper-case hexadecimal digits"},
        {R"({"webRequestTimeout": 0})", "setting webRequestTimeout: expected an integer from 1 to 600"},
        {R"({"tides": 1})", "unknown setting: tides"},
        {"{\n  \"unused\": }", "line 2, column 13"},
        {"[1]", "is not a JSON object"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.settings);
        // The script is the good one, so a failing run can only come from the settings.
        Bundle bundle(kGoodStart, c.settings);
        const ProgramRun run = bundle.Play();
        if (*c.error == '\0') {
            EXPECT_EQ(run.status, 0) << run.err;
        } else {
            EXPECT_EQ(run.status, 1) << run.err;
            EXPECT_NE(run.err.find(c.error), std::string::npos) << run.err;
        }
    }
}

} // namespace
