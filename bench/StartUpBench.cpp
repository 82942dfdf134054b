// A cold start of the player from scene 0 to the first frame of the main scene on a fresh install
// with a 20 MiB data.zip (the login scene fetches the archive from the package, unpacks it on the
// worker pool, starts the pre-game script, which loads the main scene), frames driven on an
// unpaced injected clock; beside unpacking the same archive with the unzip command in the same
// run.

#include "App/Scenes.h"
#include "Engine/Application.h"
#include "Engine/Debug.h"
#include "Engine/ManualClock.h"
#include "Engine/Player.h"
#include "Engine/SceneManager.h"
#include "RatioReporter.h"
#include "Scr/Control/LuaManager.h"
#include "Scr/Mode/Const/Config.h"
#include "Scr/Mode/ZipArchiver.h"
#include "Source/Generate/LuaBinder.h"
#include "Support/TempDir.h"
#include "Support/ZipTools.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>
#include <stdexcept>

namespace fs = std::filesystem;

namespace {

constexpr int64_t kArchiveBytes = 20 << 20;
constexpr int kMaxFrames = 1000000;

constexpr const char* kStart = "function dumpstack(e) return tostring(e) end\nfunction AppearEvent() end\n";
constexpr const char* kPreGame = "function Update() Engine.SceneManagement.SceneManager.LoadSceneAsync(2) end\n";

// The install: app/StreamingAssets/data.zip of a resource folder with the base script library,
// the two scripts, Version.php, bundles of incompressible bytes and script-like text, grown until
// the archive is 20 MiB.
struct Install {
    TempDir dir;
    fs::path app = dir.Path() / "app";
    fs::path zip = app / "StreamingAssets/data.zip";
    fs::path persistent = dir.Path() / "persistent";

    Install()
    {
        const fs::path content = dir.Path() / "content";
        fs::create_directories(content);
        fs::copy(SEASHELL_SOURCE_DIR "/Platform/Lua/lua", content / "lua", fs::copy_options::recursive);
        WriteFile(content / "lua/LuaScript/start.lua", kStart);
        WriteFile(content / "lua/LuaScript/BeforeGame/PreGamePanel.lua", kPreGame);
        WriteFile(content / "Version.php", std::to_string(Config::VersionCode));
        for (unsigned n = 0; n < 16; n++)
            WriteFile(content / ("lua/Game/" + std::to_string(n % 4) + "/m" + std::to_string(n) + ".lua"),
                ScriptText(256 << 10, n));
        fs::create_directories(zip.parent_path());
        fs::create_directories(persistent);
        // The bundles barely compress: start a little short of the size and add one at a time.
        for (unsigned n = 0; n < 64; n++) {
            WriteFile(content / ("bundles/b" + std::to_string(n) + ".ab"), RandomBytes(1 << 20, n));
            if (n < 17) continue;
            ZipArchiver::PackDirectory(content.string(), zip.string(), ZipArchiver::kDefaultLevel, std::nullopt, {});
            if (int64_t(fs::file_size(zip)) >= kArchiveBytes) return;
        }
        throw std::runtime_error("the archive did not grow to its size");
    }
};

Install& TheInstall()
{
    static Install install;
    return install;
}

void BM_ColdStart(benchmark::State& state)
{
    Install& install = TheInstall();
    Config::LuaEncrypt = false;
    LuaBinder::Install();
    for (auto _ : state) {
        state.PauseTiming();
        fs::remove_all(install.dir.Path() / "res");
        auto clock = std::make_shared<Engine::ManualClock>();
        auto player = std::make_unique<Engine::Player>(clock);
        Engine::Debug::unityLogger.logEnabled = false;
        Engine::Application::SetPlatform(Engine::RuntimePlatform::WindowsPlayer);
        Engine::Application::SetPersistentDataPath(install.persistent.generic_string());
        Engine::Application::SetDataPath(install.app.generic_string());
        LuaManager::IsInit = false;
        RegisterScenes();
        Engine::SceneManager::LoadScene(0);
        state.ResumeTiming();
        int frames = 0;
        while (!(Engine::SceneManager::GetActiveScene().buildIndex == 2 && LuaManager::IsInit)) {
            if (++frames > kMaxFrames) {
                state.SkipWithError("the main scene never started");
                break;
            }
            clock->Advance(1.0 / 30);
            player->RunFrame();
        }
        state.PauseTiming();
        player.reset();
        if (!fs::exists(install.dir.Path() / "res/bundles/b0.ab") || fs::exists(install.dir.Path() / "res/data.zip"))
            state.SkipWithError("the archive was not unpacked");
        state.ResumeTiming();
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(fs::file_size(install.zip)));
}

void BM_UnzipCommand(benchmark::State& state)
{
    Install& install = TheInstall();
    const fs::path out = install.dir.Path() / "unzipped";
    for (auto _ : state) {
        state.PauseTiming();
        fs::remove_all(out);
        state.ResumeTiming();
        if (Shell("unzip -qq " + Quote(install.zip) + " -d " + Quote(out)) != 0)
            state.SkipWithError("the command failed");
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(fs::file_size(install.zip)));
}

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    for (auto* b : {benchmark::RegisterBenchmark("ColdStart", BM_ColdStart),
             benchmark::RegisterBenchmark("UnzipCommand", BM_UnzipCommand)})
        b->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(7)->Iterations(3);
    RatioReporter reporter(
        "cold start / unzip", {{"cold start 20 MiB", "ColdStart", "UnzipCommand"}}, RatioReporter::Time::Real);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatios();
    benchmark::Shutdown();
    return 0;
}
