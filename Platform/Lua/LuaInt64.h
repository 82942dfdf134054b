#pragma once
// 64-bit integers in scripts: a small userdata with arithmetic and comparison metamethods,
// signed (`int64`) and unsigned (`uint64`), since a Lua number holds only 53 bits exactly.

#include "Lua/LuaStack.h"

#include <cstdint>

namespace Lua {

void PushInt64(lua_State* L, int64_t value);
void PushUInt64(lua_State* L, uint64_t value);
// An int64 or uint64 userdata, or a number (truncated); the argument error otherwise.
int64_t CheckInt64(lua_State* L, int index);
uint64_t CheckUInt64(lua_State* L, int index);
bool IsInt64(lua_State* L, int index);

// The `int64` and `uint64` tables and the metatables; every runtime state opens them.
void OpenInt64(lua_State* L);

template <class T>
struct Stack<T, std::enable_if_t<std::is_integral_v<T> && sizeof(T) == 8 && std::is_signed_v<T>>> {
    static void Push(lua_State* L, T v) { PushInt64(L, v); }
    static bool Is(lua_State* L, int i) { return IsInt64(L, i); }
    static T Check(lua_State* L, int i) { return CheckInt64(L, i); }
};

template <class T>
struct Stack<T, std::enable_if_t<std::is_integral_v<T> && sizeof(T) == 8 && std::is_unsigned_v<T>>> {
    static void Push(lua_State* L, T v) { PushUInt64(L, v); }
    static bool Is(lua_State* L, int i) { return IsInt64(L, i); }
    static T Check(lua_State* L, int i) { return CheckUInt64(L, i); }
};

} // namespace Lua
