#include "Source/Generate/Engine_ApplicationWrap.h"

#include "Engine/Application.h"
#include "Lua/LuaRegister.h"

using Engine::Application;

void Engine_ApplicationWrap::Register(Lua::LuaState& L)
{
    L.BeginStaticLibs("Application");
    L.Function<&Application::Quit>("Quit");
    L.ReadOnly<&Application::platform>("platform");
    L.ReadOnly<&Application::isEditor>("isEditor");
    L.ReadOnly<&Application::persistentDataPath>("persistentDataPath");
    L.ReadOnly<&Application::dataPath>("dataPath");
    L.ReadOnly<&Application::streamingAssetsPath>("streamingAssetsPath");
    L.ReadOnly<&Application::realtimeSinceStartup>("realtimeSinceStartup");
    L.Property<&Application::targetFrameRate, &Application::SetTargetFrameRate>("targetFrameRate");
    L.EndStaticLibs();
}
