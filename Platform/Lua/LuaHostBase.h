#pragma once
// The client host component: it builds a Lua state when it is created (loader, state, extension
// modules, bindings, base library, looper, main script) and closes it when it is destroyed or
// the application quits. Hosts override the loader and the main-script step.

#include "Engine/MonoBehaviour.h"
#include "Lua/LuaFileLoaderBase.h"
#include "Lua/LuaState.h"

#include <functional>
#include <memory>

namespace Lua {

class LuaLooper;

class LuaHostBase : public Engine::MonoBehaviour {
public:
    ~LuaHostBase() override;

    // The host created last.
    static LuaHostBase* Instance() { return instance_; }
    LuaState* luaState() const { return luaState_.get(); }

    // Registers the module tree of a new state (the shell installs its registry here).
    static inline std::function<void(LuaState&)> bindHook;

    // The destroy step: the script's OnApplicationQuit, then the looper stops and the state is
    // closed. It does nothing once the state is gone; from inside a call into the state it waits
    // until that call has returned.
    virtual void Destroy();

protected:
    void Awake() override;
    void OnDestroy() override { Destroy(); }
    void OnApplicationQuit() override { Destroy(); }

    // The six creation steps.
    void Init();
    virtual std::unique_ptr<LuaFileLoaderBase> InitLoader();
    // Registry, delegate factory, then routine support.
    virtual void Bind();
    // Runs the script `Main` and its global `Main()`.
    virtual void StartMain();

    std::unique_ptr<LuaState> luaState_;
    std::weak_ptr<LuaLooper> looper_;

private:
    static inline LuaHostBase* instance_ = nullptr;
};

} // namespace Lua
