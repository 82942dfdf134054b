/*
 * Runs the main scripts and gives the rest of the program static functions for calling into them.
 * Start publishes the host through a weak pointer and records its thread, then runs the start
 * script; name lookups depend on both the pointer and the function cache. Calls made on the start
 * thread run at once, while those from other threads wait in a mutex-guarded queue that Update
 * empties from the front. Destroy sends the last event while everything still works, then takes
 * down the log hook, the cached functions and finally the state.
 */
#include "Scr/Control/LuaManager.h"

#include "Engine/Application.h"
#include "Engine/Debug.h"
#include "Engine/SceneManager.h"
#include "Engine/Screen.h"
#include "Engine/SleepTimeout.h"
#include "Engine/Thread.h"
#include "Misc/LuaResLoader.h"
#include "Scr/Mode/Const/Config.h"
#include "Scr/Mode/Const/LuaEventType.h"

std::shared_ptr<LuaManager::FunctionList> LuaManager::mLuaFunctionList = std::make_shared<FunctionList>();
bool LuaManager::IsInit = false;
std::deque<std::function<void()>> LuaManager::functionsToRunInMainThread;
int32_t LuaManager::StartThreadId = 0;
std::mutex LuaManager::queueMutex;
std::weak_ptr<LuaManager> LuaManager::_instance;
std::optional<std::string> LuaManager::startFailure_;

namespace {

constexpr const char* kInvalidCallArguments = "invalid arguments to method: LuaManager.CallFunction";

// The function cache; a script may have set it to nil, which reads as an empty one.
LuaManager::FunctionList& FunctionCache()
{
    if (!LuaManager::mLuaFunctionList) LuaManager::mLuaFunctionList = std::make_shared<LuaManager::FunctionList>();
    return *LuaManager::mLuaFunctionList;
}

} // namespace

// The frame event's two arguments, nil and the Update code, are built once here and reused by
// Update each frame.
LuaManager::LuaManager()
    : arg {nullptr, LuaEventType::Update}
{
}

LuaManager::~LuaManager()
{
    // The hook holds a bare pointer to this object, so it must be gone before the object is, also
    // when Destroy did not run.
    if (logHook_) Engine::Application::RemoveLogMessageReceived(logHook_);
}

std::unique_ptr<Lua::LuaFileLoaderBase> LuaManager::InitLoader()
{
    return std::make_unique<LuaResLoader>();
}

Lua::LuaState* LuaManager::mLua()
{
    auto host = _instance.lock();
    // The pointer is borrowed and does not keep the host alive, so callers ask again for each use
    // rather than store it.
    return host && host->IsAlive() ? host->luaState() : nullptr;
}

void LuaManager::Start()
{
    // Without a data path the scripts cannot be located, so the scene hands over to scene 1.
    // Nothing below runs: no hook, no instance and no destroy event.
    if (Config::DataPath.empty()) {
        Engine::SceneManager::LoadSceneAsync(1);
        return;
    }
    started_ = true;
    // Set before the scripts run: GetFunction reaches the state through this pointer and
    // CheckThread compares with the id below. Without them the dumpstack lookup would find no
    // state, and calls by name would be queued.
    _instance = std::static_pointer_cast<LuaManager>(shared_from_this());
    StartThreadId = Engine::Thread::CurrentId();
    Engine::Screen::SetSleepTimeout(Engine::SleepTimeout::NeverSleep);
    logHook_ =
        Engine::Application::AddLogMessageReceived([this](const std::string& info, const std::string& stackTrace,
                                                       Engine::LogType type) { LogCallback(info, stackTrace, type); });
    try {
        luaState_->DoString("require 'LuaScript.start'", "=LuaManager.Start");
        Lua::LuaFunction dumpstack = GetFunction("dumpstack");
        if (!dumpstack) throw Lua::LuaException("dumpstack is not a script function");
        // The state keeps only the reference number; the function itself sits in the cache, so
        // Destroy clears the number before disposing the cache.
        luaState_->dumpstackRef() = dumpstack.GetReference();
    } catch (const std::exception& e) {
        // Kept for the player, which ends with a failure status when the main scripts did not start.
        startFailure_ = e.what();
        throw;
    }
    startFailure_.reset();
    // Set last, so calls by name without arguments are ignored until the start script has
    // finished.
    IsInit = true;
}

void LuaManager::Update()
{
    // Looked up each frame until a script has defined it, then kept.
    if (!mAppearEventFunc) mAppearEventFunc = GetFunction("AppearEvent");
    // A failing script must not starve the queue: the frame's queued call runs either way.
    try {
        if (mAppearEventFunc) CallFunction(mAppearEventFunc, arg);
    } catch (const std::exception& e) {
        Engine::Debug::LogException(e);
    }
    std::function<void()> next;
    {
        // The lock covers only taking the call out. It is released before the call runs, so a
        // queued call may itself queue another without a deadlock. A call that throws has already
        // left the queue and is not repeated.
        std::lock_guard lock(queueMutex);
        if (functionsToRunInMainThread.empty()) return;
        next = std::move(functionsToRunInMainThread.front());
        functionsToRunInMainThread.pop_front();
    }
    next();
}

Lua::LuaFunction LuaManager::GetFunction(const std::string& name)
{
    Lua::LuaState* L = mLua();
    auto& list = FunctionCache();
    auto it = list.find(name);
    // With no live state nothing new can be looked up: a cached entry is returned as it is, and an
    // unknown name gives an empty function.
    if (!L) return it == list.end() ? Lua::LuaFunction() : it->second;
    // An entry whose function is no longer alive is looked up again and overwritten, so a stale
    // handle is not passed on while a state exists.
    if (it == list.end() || !it->second.IsAlive()) {
        Lua::LuaFunction found = L->GetFunction(name, false);
        list[name] = found;
        return found;
    }
    return it->second;
}

bool LuaManager::CheckThread()
{
    return Engine::Thread::CurrentId() == StartThreadId;
}

void LuaManager::Enqueue(std::function<void()> call)
{
    std::lock_guard lock(queueMutex);
    functionsToRunInMainThread.push_back(std::move(call));
}

void LuaManager::CallFunction(const std::string& funcName)
{
    if (!IsInit) return;
    if (!CheckThread()) {
        // The name is copied because the caller's string may be gone by then, and it is resolved
        // only when the call runs, so it finds the function defined at that time.
        Enqueue([funcName] { CallFunction(funcName); });
        return;
    }
    if (Lua::LuaFunction func = GetFunction(funcName)) func.Call();
}

void LuaManager::ToRunInMainThread(const Lua::LuaFunction& func, const Lua::Values& args)
{
    // Queues even when called on the start thread, so the call runs in a later turn of Update, not
    // inside the caller.
    Enqueue([func, args] { CallFunction(func, args); });
}

void LuaManager::CallFunction(const Lua::LuaFunction& func, const Lua::Values& args)
{
    if (!func) return;
    if (!CheckThread()) {
        ToRunInMainThread(func, args);
        return;
    }
    Lua::CallFrame frame(func);
    // Room for all the arguments is reserved before the first push; the call then asks for no
    // results.
    frame.Reserve(args.size());
    for (const auto& value : args)
        frame.Push(value);
    frame.Run(0);
}

void LuaManager::CallFunctionFromScript(const Lua::LuaFunction& func, const Lua::Values& args)
{
    if (!func) throw Lua::LuaException(kInvalidCallArguments);
    CallFunction(func, args);
}

void LuaManager::CallFunction(const std::string& funcName, const Lua::Values& args)
{
    // Unlike the form without arguments, this one does not wait for IsInit, so an error logged
    // while the start script runs can still reach ErrorLog.
    if (!CheckThread()) {
        Enqueue([funcName, args] { CallFunction(funcName, args); });
        return;
    }
    if (Lua::LuaFunction func = GetFunction(funcName)) CallFunction(func, args);
}

void LuaManager::OnApplicationPause(bool)
{
    CallFunction("OnApplicationPause");
}

void LuaManager::OnApplicationFocus(bool)
{
    CallFunction("OnApplicationFocus");
}

void LuaManager::LogCallback(const std::string& info, const std::string& stackTrace, Engine::LogType type)
{
    if (type != Engine::LogType::Error && type != Engine::LogType::Warning && type != Engine::LogType::Exception)
        return;
    // An ErrorLog that fails, or logs an error itself, must not feed back into itself.
    if (inLogStep_) return;
    inLogStep_ = true;
    try {
        std::string text = std::string(Engine::LogTypeName(type)) + " " + info + "\n" + stackTrace;
        CallFunction("ErrorLog", {text, ""});
    } catch (const std::exception& e) {
        // Reaches the engine log; the guard keeps it from coming back here.
        Engine::Debug::LogException(e);
    }
    // Reached after a caught failure too, so one bad ErrorLog does not silence the later ones.
    inLogStep_ = false;
}

void LuaManager::Destroy()
{
    if (!luaState_) return;
    // A script call is still on the state, so the base class takes over and the cleanup below is
    // left alone; it would dispose functions that may be in use.
    if (luaState_->IsRunning()) {
        LuaHostBase::Destroy();
        return;
    }
    // A host that never started (no data path yet) delivers nothing, this event included.
    if (started_) {
        try {
            CallFunction("AppearEvent", {nullptr, LuaEventType::OnDestroy});
        } catch (const std::exception& e) {
            Engine::Debug::LogException(e);
        }
    }
    // Unhooked after the event, so errors logged by its handler still reach ErrorLog, but before
    // the functions are disposed, so later ones do not.
    if (logHook_) {
        Engine::Application::RemoveLogMessageReceived(logHook_);
        logHook_ = 0;
    }
    luaState_->dumpstackRef() = 0;
    for (auto& [name, func] : FunctionCache())
        if (func.IsAlive()) func.Dispose();
    // A fresh list keeps handles of the closed state out of the next start's lookups.
    mLuaFunctionList = std::make_shared<FunctionList>();
    mAppearEventFunc.Reset();
    LuaHostBase::Destroy();
}

int32_t LuaManager::getTop()
{
    Lua::LuaState* L = mLua();
    if (!L) throw Lua::LuaException("no main Lua state");
    return lua_gettop(L->L());
}

void LuaManager::LogTraceback()
{
    Lua::LuaState* state = mLua();
    if (!state) throw Lua::LuaException("no main Lua state");
    lua_State* L = state->L();
    // The height is saved so that the stack can be restored: from 3, the table sits at 4 and the
    // function at 5, the call replaces the function with its text, and settop returns to 3.
    int top = lua_gettop(L);
    lua_getglobal(L, "debug");
    lua_getfield(L, -1, "traceback");
    lua_call(L, 0, 1);
    // Copied before the stack is cut, since Lua may free the string once nothing on its side
    // refers to it.
    std::string text = lua_tostring(L, -1) ? lua_tostring(L, -1) : "";
    lua_settop(L, top);
    Engine::Debug::LogError(text);
}
