// The per-frame bridge: 1,000 UpdateScript ticks, each AppearEvent(its object, 6) through the
// family's cached reference and its reused list, against 1,000 raw lua_pcalls of the same
// function with the same objects, pushed from registry references.

#include "Engine/GameObject.h"
#include "Engine/ManualClock.h"
#include "Engine/Player.h"
#include "Engine/SceneManager.h"
#include "Lua/LuaStack.h"
#include "Lua/LuaState.h"
#include "Scr/Control/LuaManager.h"
#include "Scr/Mode/Behaviour/UpdateScript.h"
#include "Scr/Mode/Const/Config.h"
#include "Scr/Mode/Const/LuaEventType.h"
#include "Source/Generate/LuaBinder.h"
#include "Source/LuaConst.h"

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr int kBridges = 1000;
// The event function does no more than count, which leaves the cost of the call itself to compare.
// dumpstack is the message handler the raw calls use.
constexpr const char* kStart = "ticks = 0\n"
                               "function AppearEvent(sender, code) ticks = ticks + 1 end\n"
                               "function dumpstack(err) return tostring(err) end\n";

// The main scene on a throw-away script folder, with 1,000 objects carrying a per-frame bridge.
class MainScene {
public:
    // The folder, the settings and the bindings are set up before the scene is loaded, so that
    // they are ready when the scene adds its LuaManager.
    MainScene()
    {
        folder_ = fs::temp_directory_path() / ("seashell-bridge-bench-" + std::to_string(::getpid()));
        fs::create_directories(folder_ / "LuaScript");
        fs::copy(fs::path(SEASHELL_SOURCE_DIR) / "Platform/Lua/lua", folder_, fs::copy_options::recursive);
        std::ofstream(folder_ / "LuaScript/start.lua") << kStart;
        Config::DataPath = folder_.string();
        Config::LuaEncrypt = false;
        LuaConst::luaResDir = folder_.string();
        LuaBinder::Install();
        Engine::SceneManager::Register(
            2, "Main", [] { Engine::GameObject::Create("LuaManager")->AddComponent<LuaManager>(); });
        Engine::SceneManager::LoadScene(2);
        Frame();
        for (int i = 0; i < kBridges; i++) {
            auto object = Engine::GameObject::Create("bridge" + std::to_string(i));
            objects.push_back(object);
            bridges.push_back(object->AddComponent<UpdateScript>());
        }
        Frame(); // each bridge builds its list
    }
    // Objects are let go before the player, and the player before the folder. The explicit reset
    // is needed because members are destroyed after this body, when the folder is already gone.
    ~MainScene()
    {
        bridges.clear();
        objects.clear();
        player_.reset();
        fs::remove_all(folder_);
    }

    lua_State* L() { return LuaManager::mLua()->L(); }

    std::vector<std::shared_ptr<Engine::GameObject>> objects;
    std::vector<std::shared_ptr<UpdateScript>> bridges;

private:
    void Frame()
    {
        clock_->Advance(1.0 / 30);
        player_->RunFrame();
    }

    fs::path folder_;
    std::shared_ptr<Engine::ManualClock> clock_ = std::make_shared<Engine::ManualClock>();
    std::unique_ptr<Engine::Player> player_ = std::make_unique<Engine::Player>(clock_);
};

// Calls Update directly, without a frame, so no other engine work is timed. One iteration is 1,000
// ticks: 250 microseconds would mean 250 nanoseconds a tick.
void ThousandBridgeTicks(benchmark::State& bench)
{
    MainScene scene;
    for (auto _ : bench) {
        for (const auto& bridge : scene.bridges)
            bridge->Update();
    }
}

void ThousandRawPcalls(benchmark::State& bench)
{
    MainScene scene;
    lua_State* L = scene.L();
    lua_getglobal(L, "AppearEvent");
    // luaL_ref pops the value it stores, so the stack is level again after each reference.
    const int func = luaL_ref(L, LUA_REGISTRYINDEX);
    lua_getglobal(L, "dumpstack");
    const int handler = luaL_ref(L, LUA_REGISTRYINDEX);
    std::vector<int> senders;
    for (const auto& object : scene.objects) {
        Lua::Push(L, object);
        senders.push_back(luaL_ref(L, LUA_REGISTRYINDEX));
    }
    for (auto _ : bench) {
        for (int sender : senders) {
            // The handler lands at top + 1, the index given to lua_pcall. From an empty stack the
            // slots are handler 1, function 2, sender 3, code 4.
            const int top = lua_gettop(L);
            lua_rawgeti(L, LUA_REGISTRYINDEX, handler);
            lua_rawgeti(L, LUA_REGISTRYINDEX, func);
            lua_rawgeti(L, LUA_REGISTRYINDEX, sender);
            lua_pushnumber(L, LuaEventType::Update);
            if (lua_pcall(L, 2, LUA_MULTRET, top + 1) != 0) bench.SkipWithError("call failed");
            // Drops the handler with any results or error message, so failures and successes both
            // leave the stack as it was.
            lua_settop(L, top);
        }
    }
}

// The library may run a benchmark function several times to settle its iteration count, and each
// run builds and removes its own scene outside the timed loop.
BENCHMARK(ThousandBridgeTicks);
BENCHMARK(ThousandRawPcalls);

} // namespace

BENCHMARK_MAIN();
