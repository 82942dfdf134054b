#pragma once
// Drives a state's per-frame beats: `UpdateBeat` every frame, `LateUpdateBeat` after it (then
// the release queue), `FixedUpdateBeat` at every physics step; and runs the calls other threads
// handed to the state.

#include "Engine/MonoBehaviour.h"
#include "Lua/LuaRef.h"

namespace Lua {

class LuaState;

class LuaLooper : public Engine::MonoBehaviour {
public:
    // Takes the beat tables from the state; the base library must have defined them.
    void Attach(LuaState& state);
    void Stop();
    bool running() const { return state_ != nullptr; }

    void Update() override;
    void LateUpdate() override;
    void FixedUpdate() override;

private:
    LuaState* state_ = nullptr;
    LuaFunction update_;
    LuaFunction lateUpdate_;
    LuaFunction fixedUpdate_;
};

} // namespace Lua
