/*
 * Runs an engine player on a manual clock, with the script host's static settings pointed at the
 * fixture scripts. SetUp puts those settings in place and registers the scenes; StartMain then
 * loads scene 2, whose builder creates the host object. The helpers that read or run script code
 * go through LuaManager::mLua(), so they need StartMain first.
 */
#pragma once
// The main scene on the fixture scripts, stepped frame by frame with an exact clock.

#include "Engine/GameObject.h"
#include "Engine/ManualClock.h"
#include "Engine/Player.h"
#include "Engine/SceneManager.h"
#include "Lua/LuaStack.h"
#include "Scr/Control/LuaManager.h"
#include "Scr/Mode/Const/Config.h"
#include "Source/Generate/LuaBinder.h"
#include "Source/LuaConst.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

struct MainSceneTest : ::testing::Test {
    std::shared_ptr<Engine::ManualClock> clock = std::make_shared<Engine::ManualClock>();
    std::unique_ptr<Engine::Player> player;
    int loginLoads = 0;

    void SetUp() override
    {
        player = std::make_unique<Engine::Player>(clock);
        // These statics outlive a test, so a flag or a queued function left by the last one would
        // otherwise reach the next host.
        LuaManager::IsInit = false;
        LuaManager::StartThreadId = 0;
        LuaManager::functionsToRunInMainThread.clear();
        LuaManager::mLuaFunctionList = std::make_shared<LuaManager::FunctionList>();
        Config::DataPath = "/tmp/seashell-data/";
        Config::LuaEncrypt = false;
        LuaConst::luaResDir = SEASHELL_FIXTURE_SCRIPTS "/plain/lua";
        LuaBinder::Install();
        Engine::SceneManager::Register(1, "Login", [this] { loginLoads++; });
        Engine::SceneManager::Register(
            2, "Main", [] { Engine::GameObject::Create("LuaManager")->AddComponent<LuaManager>(); });
    }

    void TearDown() override
    {
        // The player ends before the settings change, so code that runs during its shutdown still
        // reads the fixture's values.
        player.reset();
        Config::LuaEncrypt = true;
        Config::DataPath.clear();
    }

    void Frames(int n)
    {
        for (int i = 0; i < n; i++) {
            // The clock moves before the frame runs, so each frame sees a step of 1/30 s;
            // Frames(30) covers one second.
            clock->Advance(1.0 / 30);
            player->RunFrame();
        }
    }

    // Loads the main scene and runs its first frame (creation, start and the first tick).
    void StartMain()
    {
        Engine::SceneManager::LoadScene(2);
        Frames(1);
    }

    std::shared_ptr<LuaManager> Host() { return Engine::GameObject::Find("LuaManager")->GetComponent<LuaManager>(); }
    Lua::LuaState& State() { return *LuaManager::mLua(); }
    int Count(const std::string& name) { return State().GetFunction("CountOf").Invoke<int>(name); }
    std::string Arg(const std::string& name, int call, int k)
    {
        return State().GetFunction("ArgOf").Invoke<std::string>(name, call, k);
    }
    int ArgCount(const std::string& name, int call)
    {
        return State().GetFunction("ArgCountOf").Invoke<int>(name, call);
    }
    std::string Sequence() { return State().GetFunction("Sequence").Invoke<std::string>(); }
    void Run(const std::string& code) { State().DoString(code); }
    // A script global holding the object.
    template <class T>
    void Global(const char* name, const std::shared_ptr<T>& value)
    {
        // Push leaves one value on the stack and lua_setglobal pops it, so the stack ends level.
        Lua::Push(State().L(), value);
        lua_setglobal(State().L(), name);
    }
    // A script expression as text.
    std::string Text(const std::string& expression)
    {
        // tostring turns nil and booleans into text; lua_tostring would give a null pointer for
        // them.
        Run("__text = tostring(" + expression + ")");
        lua_State* L = State().L();
        lua_getglobal(L, "__text");
        // Copied before the pop, because the characters belong to Lua.
        std::string text = lua_tostring(L, -1);
        lua_pop(L, 1);
        return text;
    }
};
