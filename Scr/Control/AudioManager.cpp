/*
 * Reads script arguments from the Lua stack and applies them to engine audio objects. The
 * functions share one order: fetch the values, pop them, then act on the engine. The shared
 * pointers taken first keep source and clip alive after their stack slots are gone.
 */
#include "Scr/Control/AudioManager.h"

#include "Engine/AudioClip.h"
#include "Engine/AudioListener.h"
#include "Engine/AudioSource.h"
#include "Scr/Mode/Support/StackArguments.h"

namespace {

using StackArguments::Number;
using StackArguments::PopArguments;
using StackArguments::Target;

// Source, clip (nil for none) and a volume: what both play functions take.
struct Play {
    std::shared_ptr<Engine::AudioSource> source;
    std::shared_ptr<Engine::AudioClip> clip;
    float volume;
};

Play PlayArguments(lua_State* L)
{
    // Braced initialisers run left to right, so a wrong source is reported before a wrong clip or
    // volume.
    Play play {Target<Engine::AudioSource>(L, 1), Lua::Check<std::shared_ptr<Engine::AudioClip>>(L, 2), Number(L, 3)};
    PopArguments(L, 3);
    return play;
}

} // namespace

int AudioManager::LuaAudioStop(lua_State* L)
{
    auto source = Target<Engine::AudioSource>(L, 1);
    PopArguments(L, 1);
    source->Stop();
    return 0;
}

int AudioManager::LuaAudioPlayOneShot(lua_State* L)
{
    auto [source, clip, volumeScale] = PlayArguments(L);
    source->PlayOneShot(clip, volumeScale);
    return 0;
}

int AudioManager::LuaAudioPlayLoop(lua_State* L)
{
    auto [source, clip, volume] = PlayArguments(L);
    source->SetVolume(volume);
    source->SetClip(std::move(clip));
    source->Play();
    return 0;
}

int AudioManager::LuaAudioStopLoop(lua_State* L)
{
    auto source = Target<Engine::AudioSource>(L, 1);
    PopArguments(L, 1);
    source->SetClip(nullptr);
    return 0;
}

int AudioManager::LuaSetAudioListenerEnabled(lua_State* L)
{
    auto listener = Target<Engine::AudioListener>(L, 1);
    // Follows Lua truth: nil and false disable the listener, while any other value, 0 included,
    // enables it.
    bool enabled = lua_toboolean(L, 2) != 0;
    PopArguments(L, 2);
    listener->SetEnabled(enabled);
    return 0;
}
