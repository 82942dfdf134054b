#include "Source/Generate/Engine_SceneManagement_SceneManagerWrap.h"

#include "Engine/AsyncOperation.h"
#include "Engine/SceneManager.h"
#include "Lua/LuaRegistrar.h"

using Engine::SceneManager;

void Engine_SceneManagement_SceneManagerWrap::Register(Lua::LuaRegistrar& R)
{
    auto c = R.StaticLib("SceneManager");
    c.Function<&SceneManager::LoadSceneAsync>("LoadSceneAsync");
}
