#pragma once
// Sound for the scripts: five class-wide functions that read their arguments straight off the
// Lua stack and drive engine audio sources and listeners. The class itself is a plain object.

#include <lua.hpp>

class AudioManager {
public:
    // Each takes its arguments at positions 1..n, pushes nothing and returns 0. A missing or
    // mistyped argument is a Lua error; the caller's values below the call stay untouched.
    static int LuaAudioStop(lua_State* L);
    static int LuaAudioPlayOneShot(lua_State* L);
    // Volume, then clip, then play; the source's own loop flag decides whether it repeats.
    static int LuaAudioPlayLoop(lua_State* L);
    // Ends a looped sound by taking its clip away, with no stop call.
    static int LuaAudioStopLoop(lua_State* L);
    static int LuaSetAudioListenerEnabled(lua_State* L);
};
