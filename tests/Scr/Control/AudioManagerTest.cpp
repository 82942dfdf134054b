// The audio functions as scripts call them, against the engine's recording audio source.

#include "Engine/AudioClip.h"
#include "Engine/AudioListener.h"
#include "Engine/AudioSource.h"
#include "Engine/GameObject.h"
#include "Engine/Player.h"
#include "Source/Generate/LuaBinder.h"
#include "Support/ScriptState.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

class AudioScript {
public:
    AudioScript()
    {
        auto object = Engine::GameObject::Create("speaker");
        source = object->AddComponent<Engine::AudioSource>();
        listener = object->AddComponent<Engine::AudioListener>();
        clip->SetName("wave");
        s.SetGlobal("source", source);
        s.SetGlobal("listener", listener);
        s.SetGlobal("clip", clip);
    }

    std::string Log() const
    {
        std::string log;
        for (const auto& call : source->calls())
            log += (log.empty() ? "" : " ") + call;
        return log;
    }

    Engine::Player player;
    ScriptState s {ScriptState::Bound {&LuaBinder::Bind}};
    std::shared_ptr<Engine::AudioSource> source;
    std::shared_ptr<Engine::AudioListener> listener;
    std::shared_ptr<Engine::AudioClip> clip = std::make_shared<Engine::AudioClip>();
};

struct SourceCase {
    const char* code;
    bool loopBefore;
    const char* log; // the source's calls after the set-up
    const char* clip; // the source's clip afterwards, "" for none
    float volume;
    bool playing;
};

TEST(AudioFunctions, DriveTheSourceAsTheScriptsExpect)
{
    const SourceCase kCases[] = {
        {"AudioManager.LuaAudioStop(source)", false, "Stop", "", 1.0f, false},
        {"AudioManager.LuaAudioPlayOneShot(source, clip, 0.25)", false, "PlayOneShot(wave,0.25)", "", 1.0f, false},
        {"AudioManager.LuaAudioPlayLoop(source, clip, 0.5)", false, "volume=0.5 clip=wave Play", "wave", 0.5f, true},
        {"AudioManager.LuaAudioPlayLoop(source, clip, 0.5)", true, "volume=0.5 clip=wave Play", "wave", 0.5f, true},
        {"AudioManager.LuaAudioPlayLoop(source, nil, 0.75)", false, "volume=0.75 clip=null Play", "", 0.75f, false},
        {"AudioManager.LuaAudioPlayLoop(source, clip, 1); AudioManager.LuaAudioStopLoop(source)", true,
            "volume=1 clip=wave Play clip=null", "", 1.0f, false},
        {"AudioManager.LuaAudioPlayLoop(source, clip, 0.1, 'extra')", false, "volume=0.1 clip=wave Play", "wave", 0.1f,
            true},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.code);
        AudioScript a;
        a.source->SetLoop(c.loopBefore);
        size_t setUp = a.source->calls().size();
        ASSERT_EQ(a.s.Run(c.code), "");
        std::vector<std::string> after(a.source->calls().begin() + static_cast<long>(setUp), a.source->calls().end());
        std::string log;
        for (const auto& call : after)
            log += (log.empty() ? "" : " ") + call;
        EXPECT_EQ(log, c.log);
        EXPECT_EQ(a.source->clip() ? a.source->clip()->name() : "", c.clip);
        EXPECT_FLOAT_EQ(a.source->volume(), c.volume);
        EXPECT_EQ(a.source->isPlaying(), c.playing);
        EXPECT_EQ(a.source->loop(), c.loopBefore);
    }
}

TEST(AudioFunctions, ListenerFollowsLuaTruth)
{
    const std::pair<const char*, bool> kCases[] = {
        {"true", true},
        {"false", false},
        {"nil", false},
        {"0", true},
        {"''", true},
        {"{}", true},
    };
    AudioScript a;
    for (const auto& [value, enabled] : kCases) {
        SCOPED_TRACE(value);
        a.listener->SetEnabled(!enabled);
        ASSERT_EQ(a.s.Run(std::string("AudioManager.LuaSetAudioListenerEnabled(listener, ") + value + ")"), "");
        EXPECT_EQ(a.listener->enabled(), enabled);
    }
    ASSERT_EQ(a.s.Run("AudioManager.LuaSetAudioListenerEnabled(listener)"), "");
    EXPECT_FALSE(a.listener->enabled());
}

TEST(AudioFunctions, WrongValuesAreLuaErrors)
{
    const std::pair<const char*, const char*> kCases[] = {
        {"AudioManager.LuaAudioStop()", "bad argument #1 (AudioSource expected, got nil)"},
        {"AudioManager.LuaAudioStop(clip)", "bad argument #1 (AudioSource expected, got AudioClip)"},
        {"AudioManager.LuaAudioStopLoop(listener)", "bad argument #1 (AudioSource expected, got AudioListener)"},
        {"AudioManager.LuaAudioPlayOneShot(source, clip)", "bad argument #3 (number expected, got nil)"},
        {"AudioManager.LuaAudioPlayLoop(source, 'x', 1)", "bad argument #2 (AudioClip expected, got string)"},
        {"AudioManager.LuaAudioPlayLoop(source, clip, 'loud')", "bad argument #3 (number expected, got string)"},
        {"AudioManager.LuaSetAudioListenerEnabled(source, true)",
            "bad argument #1 (AudioListener expected, got AudioSource)"},
        {"AudioManager.New(1)", "invalid arguments to ctor method: AudioManager.New"},
    };
    AudioScript a;
    for (const auto& [code, text] : kCases) {
        SCOPED_TRACE(code);
        std::string error = a.s.Run(code);
        EXPECT_NE(error.find(text), std::string::npos) << error;
    }
    EXPECT_EQ(a.Log(), "");
    EXPECT_TRUE(a.s.True("tostring(AudioManager.New()) ~= nil"));
}

TEST(AudioFunctions, LeaveTheCallersStackAsItWas)
{
    const char* kFunctions[] = {
        "LuaAudioStop", "LuaAudioPlayOneShot", "LuaAudioPlayLoop", "LuaAudioStopLoop", "LuaSetAudioListenerEnabled"};
    AudioScript a;
    lua_State* L = a.s.state.L();
    for (const char* name : kFunctions) {
        SCOPED_TRACE(name);
        lua_pushliteral(L, "below");
        int top = lua_gettop(L);
        lua_getglobal(L, "AudioManager");
        lua_getfield(L, -1, name);
        lua_remove(L, -2);
        EXPECT_NE(lua_pcall(L, 0, LUA_MULTRET, 0), 0);
        lua_pop(L, 1);
        // The listener function given one value of its two.
        lua_getglobal(L, "AudioManager");
        lua_getfield(L, -1, "LuaSetAudioListenerEnabled");
        lua_remove(L, -2);
        lua_getglobal(L, "listener");
        EXPECT_EQ(lua_pcall(L, 1, LUA_MULTRET, 0), 0);
        ASSERT_EQ(lua_gettop(L), top);
        EXPECT_STREQ(lua_tostring(L, -1), "below");
        lua_pop(L, 1);
    }
    EXPECT_EQ(a.s.Run("AudioManager.LuaAudioStop(source)"), "");
    EXPECT_EQ(a.Log(), "Stop");
}

} // namespace
