// seashell: the headless player. It sets the platform identity and the engine's paths from the
// command line, registers the three scenes and runs the frame loop.

#include "App/Options.h"
#include "App/Scenes.h"
#include "BuildSetting.h"
#include "Engine/Application.h"
#include "Engine/Debug.h"
#include "Engine/Player.h"
#include "Engine/SceneManager.h"
#include "Scr/Control/LuaManager.h"
#include "Scr/Mode/GameUtil.h"
#include "Source/Generate/LuaBinder.h"
#include "Source/LuaConst.h"

#include <filesystem>
#include <iostream>

namespace {

// A settings file beside the application data, when the build ships one.
constexpr const char* kSettingsFile = "seashell-settings.json";

} // namespace

int main(int argc, char** argv)
{
    std::string error;
    auto options = ParseOptions(std::vector<std::string>(argv + 1, argv + argc), error);
    if (!options) {
        std::cerr << "seashell: " << error << "\n" << kUsage;
        return 2;
    }
    try {
        std::filesystem::path settings = std::filesystem::path(options->app) / kSettingsFile;
        if (std::filesystem::exists(settings)) BuildSetting::LoadSettings(settings.string());
        GameUtil::encryptKey = BuildSetting::settings.encryptKey;

        Engine::Player player;
        Engine::Application::SetPlatform(options->platform);
        Engine::Application::SetPersistentDataPath(
            std::filesystem::absolute(options->persistent).lexically_normal().generic_string());
        Engine::Application::SetDataPath(std::filesystem::absolute(options->app).lexically_normal().generic_string());
        Engine::Application::SetTargetFrameRate(options->fps);
        LuaConst::StaticInit();
        LuaBinder::Install();
        RegisterScenes();
        Engine::SceneManager::LoadScene(options->scene);
        player.Run(options->frames);
        // A script bundle whose main scene cannot start must not pass for a good run.
        if (const auto& failure = LuaManager::StartFailure()) {
            std::cerr << "seashell: the main scene's scripts did not start: " << *failure << "\n";
            return 1;
        }
    } catch (const std::exception& e) {
        std::cerr << "seashell: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
