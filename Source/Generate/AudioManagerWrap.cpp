#include "Source/Generate/AudioManagerWrap.h"

#include "Lua/LuaRegistrar.h"
#include "Scr/Control/AudioManager.h"

void AudioManagerWrap::Register(Lua::LuaRegistrar& R)
{
    auto c = R.Class<AudioManager>("AudioManager");
    c.Function<&AudioManager::LuaAudioStop>("LuaAudioStop");
    c.Function<&AudioManager::LuaAudioPlayOneShot>("LuaAudioPlayOneShot");
    c.Function<&AudioManager::LuaAudioPlayLoop>("LuaAudioPlayLoop");
    c.Function<&AudioManager::LuaAudioStopLoop>("LuaAudioStopLoop");
    c.Function<&AudioManager::LuaSetAudioListenerEnabled>("LuaSetAudioListenerEnabled");
    c.Constructor<AudioManager()>();
    c.ToString();
}
