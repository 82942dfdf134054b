#pragma once
// Script routines run as engine routines on a host: `StartCoroutine(f, ...)` runs f in a Lua
// coroutine that waits, at each `coroutine.yield(x)`, for x seconds of game time (a number), for
// an engine operation (a yield instruction), or for the next frame (anything else);
// `StartCoroutine(e)` runs a routine that native code handed out as an IEnumerator;
// `StopCoroutine(handle)` ends it.

namespace Engine {
class MonoBehaviour;
}

namespace Lua {

class LuaState;

class LuaCoroutine {
public:
    static void Register(LuaState& state, Engine::MonoBehaviour& host);
};

} // namespace Lua
