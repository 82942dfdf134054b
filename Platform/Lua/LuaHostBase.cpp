/*
 * Opens a script state when the component wakes and closes it once, whichever of the engine's end
 * events comes first. Init fixes the order: the loader is in place before the state exists, and
 * the bindings come before Start and the main script. Destroy puts itself off while a script call
 * is running.
 */
#include "Lua/LuaHostBase.h"

#include "Lua/LuaCoroutine.h"
#include "Lua/LuaLog.h"
#include "Lua/LuaLooper.h"
#include "Lua/LuaStack.h"

namespace Lua {

// A newer host may hold the instance slot by now, so only the current holder clears it.
LuaHostBase::~LuaHostBase()
{
    if (instance_ == this) instance_ = nullptr;
}

void LuaHostBase::Awake()
{
    Init();
}

void LuaHostBase::Init()
{
    instance_ = this;
    LuaFileLoaderBase::Install(InitLoader());
    luaState_ = std::make_unique<LuaState>();
    luaState_->OpenLibs();
    lua_settop(luaState_->L(), 0);
    Bind();
    luaState_->Start();
    auto looper = gameObject()->AddComponent<LuaLooper>();
    looper->Attach(*luaState_);
    looper_ = looper;
    StartMain();
}

std::unique_ptr<LuaFileLoaderBase> LuaHostBase::InitLoader()
{
    return std::make_unique<LuaFileLoaderBase>();
}

void LuaHostBase::Bind()
{
    if (bindHook) bindHook(*luaState_);
    LuaCoroutine::Register(*luaState_, *this);
}

void LuaHostBase::StartMain()
{
    luaState_->Require("Main");
    if (LuaFunction main = luaState_->GetFunction("Main", false)) main.Call();
}

void LuaHostBase::Destroy()
{
    if (!luaState_) return;
    if (luaState_->IsRunning()) {
        // Closing the state under a running call would pull it from under the script.
        std::weak_ptr<LuaHostBase> self = std::static_pointer_cast<LuaHostBase>(shared_from_this());
        // The weak pointer lets the host die before the state falls idle; the callback then does
        // nothing.
        luaState_->Core()->whenIdle = [self] {
            if (auto host = self.lock()) host->Destroy();
        };
        return;
    }
    // A failing OnApplicationQuit must not keep the state open.
    try {
        if (LuaFunction quit = luaState_->GetFunction("OnApplicationQuit", false)) quit.Call();
    } catch (const std::exception& e) {
        LogError(e.what());
    }
    // The looper stops first, so no later frame calls a beat of a closed state.
    if (auto looper = looper_.lock()) looper->Stop();
    luaState_->Dispose();
    luaState_.reset();
}

} // namespace Lua
