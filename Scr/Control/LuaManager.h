#pragma once
// The main scene's Lua host: it runs the main script, ticks AppearEvent(nil, 6) every frame,
// forwards pause, focus and error logs to the scripts, and offers the lookup and call
// operations through which the rest of the shell reaches the scripts. Calls made off the start
// thread are queued and run one per frame.

#include "Engine/LogType.h"
#include "Lua/LuaHostBase.h"
#include "Lua/LuaValue.h"

#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>

class LuaManager : public Lua::LuaHostBase {
public:
    using FunctionList = std::unordered_map<std::string, Lua::LuaFunction>;

    LuaManager();
    ~LuaManager() override;

    static std::shared_ptr<FunctionList> mLuaFunctionList;
    static bool IsInit;
    static std::deque<std::function<void()>> functionsToRunInMainThread;
    static int32_t StartThreadId;

    // The main state while its host lives and owns one; none otherwise.
    static Lua::LuaState* mLua();

    static Lua::LuaFunction GetFunction(const std::string& name);
    static void CallFunction(const std::string& funcName);
    static void CallFunction(const Lua::LuaFunction& func, const Lua::Values& args);
    // The function-and-list form as scripts call it: a nil function is no valid argument there.
    static void CallFunctionFromScript(const Lua::LuaFunction& func, const Lua::Values& args);
    static void CallFunction(const std::string& funcName, const Lua::Values& args);
    static bool CheckThread();
    static void ToRunInMainThread(const Lua::LuaFunction& func, const Lua::Values& args);
    static int32_t getTop();
    static void LogTraceback();
    static void Test() { }
    // Why the last main-scene start that failed did so; none while every start succeeded.
    static const std::optional<std::string>& StartFailure() { return startFailure_; }

    void Destroy() override;

protected:
    std::unique_ptr<Lua::LuaFileLoaderBase> InitLoader() override;
    void StartMain() override { }
    void Start() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;

private:
    void LogCallback(const std::string& info, const std::string& stackTrace, Engine::LogType type);
    static void Enqueue(std::function<void()> call);

    static std::mutex queueMutex;
    static std::weak_ptr<LuaManager> _instance;
    static std::optional<std::string> startFailure_;

    Lua::Values arg;
    Lua::LuaFunction mAppearEventFunc;
    int32_t logHook_ = 0;
    bool inLogStep_ = false;
    // Past the data-path check: only a host that started sends its destroy event.
    bool started_ = false;
};
