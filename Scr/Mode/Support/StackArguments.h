#pragma once
// Reading the arguments of a function written against the raw Lua stack, with the glue's typed
// checks: a missing or mistyped value is the usual argument error.

#include "Lua/LuaClass.h"

#include <lua.hpp>

#include <algorithm>
#include <memory>

namespace StackArguments {

// The object a function acts on: nil or a destroyed object is as wrong as a value of another type.
template <class T>
std::shared_ptr<T> Target(lua_State* L, int index)
{
    auto target = Lua::Check<std::shared_ptr<T>>(L, index);
    if (!target) Lua::ObjectArgError(L, index, &Lua::ClassOf<T>());
    return target;
}

inline float Number(lua_State* L, int index)
{
    return static_cast<float>(Lua::Check<double>(L, index));
}

// The function's own values, never more than it was given.
inline void PopArguments(lua_State* L, int count)
{
    lua_pop(L, std::min(count, lua_gettop(L)));
}

} // namespace StackArguments
