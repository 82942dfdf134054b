/*
 * Starts an asynchronous load of scene 1 when the component starts.
 */
#include "Scr/Control/GUIManager.h"

#include "Engine/SceneManager.h"

namespace {

constexpr int32_t kLoginScene = 1;

} // namespace

void GUIManager::Start()
{
    Engine::SceneManager::LoadSceneAsync(kLoginScene);
}
