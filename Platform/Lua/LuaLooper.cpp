/*
 * Turns engine frame callbacks into calls of three script beats, held as references from Attach
 * until Stop; a null state_ makes each callback return early.
 */
#include "Lua/LuaLooper.h"

#include "Engine/Time.h"
#include "Lua/LuaStack.h"
#include "Lua/LuaState.h"

namespace Lua {

namespace {

// A beat is a callable table; calling it through a function reference runs its __call.
LuaFunction Beat(LuaState& state, const char* name)
{
    LuaTable table = state.GetTable(name, false);
    if (!table) throw LuaException(std::string("the base script library defines no ") + name);
    return LuaFunction(table.Handle());
}

} // namespace

void LuaLooper::Attach(LuaState& state)
{
    update_ = Beat(state, "UpdateBeat");
    lateUpdate_ = Beat(state, "LateUpdateBeat");
    fixedUpdate_ = Beat(state, "FixedUpdateBeat");
    // Set last, so a missing beat throws before a new looper starts running.
    state_ = &state;
}

void LuaLooper::Stop()
{
    state_ = nullptr;
    update_.Reset();
    lateUpdate_.Reset();
    fixedUpdate_.Reset();
}

void LuaLooper::Update()
{
    if (!state_) return;
    state_->RunHandoff();
    // A handed-over call may have stopped the looper, which also drops update_.
    if (!state_) return;
    update_.Call(Engine::Time::deltaTime(), Engine::Time::unscaledDeltaTime());
}

void LuaLooper::LateUpdate()
{
    if (!state_) return;
    lateUpdate_.Call();
    if (state_) state_->Collect();
}

void LuaLooper::FixedUpdate()
{
    if (!state_) return;
    fixedUpdate_.Call(Engine::Time::fixedDeltaTime());
}

} // namespace Lua
