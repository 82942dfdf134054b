#include "Source/Generate/Engine_ApplicationWrap.h"

#include "Engine/Application.h"
#include "Lua/LuaRegistrar.h"

using Engine::Application;

void Engine_ApplicationWrap::Register(Lua::LuaRegistrar& R)
{
    auto c = R.StaticLib("Application");
    c.Function<&Application::Quit>("Quit");
    c.ReadOnly<&Application::platform>("platform");
    c.ReadOnly<&Application::isEditor>("isEditor");
    c.ReadOnly<&Application::persistentDataPath>("persistentDataPath");
    c.ReadOnly<&Application::dataPath>("dataPath");
    c.ReadOnly<&Application::streamingAssetsPath>("streamingAssetsPath");
    c.ReadOnly<&Application::realtimeSinceStartup>("realtimeSinceStartup");
    c.Property<&Application::targetFrameRate, &Application::SetTargetFrameRate>("targetFrameRate");
}
