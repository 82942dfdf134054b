#include "Scr/Control/AudioManager.h"

#include "Engine/AudioClip.h"
#include "Engine/AudioListener.h"
#include "Engine/AudioSource.h"
#include "Lua/LuaClass.h"

#include <algorithm>

namespace {

// The object a function acts on: nil or a destroyed object is as wrong as a value of another type.
template <class T>
std::shared_ptr<T> Target(lua_State* L, int index)
{
    auto target = Lua::Check<std::shared_ptr<T>>(L, index);
    if (!target) Lua::ObjectArgError(L, index, &Lua::ClassOf<T>());
    return target;
}

float Number(lua_State* L, int index)
{
    return static_cast<float>(Lua::Check<double>(L, index));
}

// The function's own values, never more than it was given.
void PopArguments(lua_State* L, int count)
{
    lua_pop(L, std::min(count, lua_gettop(L)));
}

// Source, clip (nil for none) and a volume: what both play functions take.
struct Play {
    std::shared_ptr<Engine::AudioSource> source;
    std::shared_ptr<Engine::AudioClip> clip;
    float volume;
};

Play PlayArguments(lua_State* L)
{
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
    bool enabled = lua_toboolean(L, 2) != 0;
    PopArguments(L, 2);
    listener->SetEnabled(enabled);
    return 0;
}
