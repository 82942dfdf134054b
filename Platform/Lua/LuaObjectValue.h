#pragma once
// The language library's plain values (a decoded document) as scripts receive them: none, booleans,
// numbers, texts, 64-bit integers, and dictionary and list objects.

#include "Engine/System/Collections/Generic/ObjectCollections.h"
#include "Lua/LuaClass.h"
#include "Lua/LuaInt64.h"
#include "Lua/LuaStack.h"

#include <variant>

namespace Lua {

template <>
struct Stack<System::Collections::Generic::ObjectValue> {
    static void Push(lua_State* L, const System::Collections::Generic::ObjectValue& v)
    {
        std::visit(
            [L](const auto& value) {
                if constexpr (std::is_same_v<std::decay_t<decltype(value)>, std::monostate>)
                    lua_pushnil(L);
                else
                    Lua::Push(L, value);
            },
            v);
    }
};

} // namespace Lua
