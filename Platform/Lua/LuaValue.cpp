/*
 * Carries values whose kind is known only at run time between C++ and the Lua stack. Value::From
 * chooses the variant's alternative from the Lua type of a slot, and PushOther writes the
 * alternatives that the inline Push leaves to it. Lists go through these one item at a time. A
 * std::any is matched against a fixed series of C++ types on the way out and comes back holding a
 * Value.
 */
#include "Lua/LuaValue.h"

#include "Lua/LuaInt64.h"

#include <optional>

namespace Lua {

void Value::PushOther(lua_State* L) const
{
    std::visit(
        [L](const auto& v) {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, std::monostate>)
                lua_pushnil(L);
            else if constexpr (std::is_same_v<T, double>)
                lua_pushnumber(L, v);
            else if constexpr (std::is_same_v<T, bool>)
                lua_pushboolean(L, v);
            else if constexpr (std::is_same_v<T, std::string>)
                lua_pushstring(L, v.c_str());
            else if constexpr (std::is_same_v<T, ObjectHandle>)
                PushHandle(L, v);
            else
                v.LuaBaseRef::Push(L);
        },
        value_);
}

Value Value::From(lua_State* L, int index)
{
    // Starts as none and stays so for nil, an empty slot, kinds without a case such as threads,
    // and a userdata that is no live box.
    Value out;
    switch (lua_type(L, index)) {
    case LUA_TNUMBER:
        out.value_ = lua_tonumber(L, index);
        break;
    case LUA_TBOOLEAN:
        out.value_ = lua_toboolean(L, index) != 0;
        break;
    case LUA_TSTRING: {
        size_t n = 0;
        const char* s = lua_tolstring(L, index, &n);
        out.value_ = std::string(s, n);
        break;
    }
    case LUA_TFUNCTION:
        out.value_ = LuaFunction(MakeRefHandle(L, index));
        break;
    case LUA_TTABLE:
        out.value_ = LuaTable(MakeRefHandle(L, index));
        break;
    case LUA_TUSERDATA:
        if (Box* box = ToBox(L, index); box && box->handle.Alive()) {
            // C++ holds the object from here on: a later push must find this Lua value.
            if (!box->cached) CacheBox(L, index, *box);
            out.value_ = box->handle;
        }
        break;
    default:
        break;
    }
    return out;
}

void Stack<Values>::Push(lua_State* L, const Values& values)
{
    lua_createtable(L, static_cast<int>(values.size()), 0);
    for (size_t i = 0; i < values.size(); i++) {
        values[i].Push(L);
        lua_rawseti(L, -2, static_cast<int>(i + 1));
    }
}

Values Stack<Values>::Check(lua_State* L, int i)
{
    // The loop below pushes items, which would shift a relative index such as -1.
    i = AbsIndex(L, i);
    Values values;
    // Nil or a missing argument reads as an empty list; anything else that is not a table is an
    // error.
    if (lua_isnil(L, i) || lua_isnone(L, i)) return values;
    if (!lua_istable(L, i)) ArgError(L, i, "table");
    size_t n = lua_objlen(L, i);
    values.reserve(n);
    for (size_t k = 1; k <= n; k++) {
        lua_rawgeti(L, i, static_cast<int>(k));
        values.push_back(Value::From(L, -1));
        lua_pop(L, 1);
    }
    return values;
}

namespace {

template <class T>
bool PushIf(lua_State* L, const std::any& v)
{
    // The pointer form of any_cast matches the exact type and gives null otherwise: an int16_t is
    // not taken as int32_t and ends at the throw in Push.
    const T* value = std::any_cast<T>(&v);
    if (!value) return false;
    Lua::Push(L, *value);
    return true;
}

} // namespace

void Stack<std::any>::Push(lua_State* L, const std::any& v)
{
    if (!v.has_value()) {
        lua_pushnil(L);
        return;
    }
    if (PushIf<bool>(L, v) || PushIf<int32_t>(L, v) || PushIf<uint32_t>(L, v) || PushIf<int64_t>(L, v) ||
        PushIf<uint64_t>(L, v) || PushIf<float>(L, v) || PushIf<double>(L, v) || PushIf<std::string>(L, v) ||
        PushIf<std::optional<std::string>>(L, v) || PushIf<Value>(L, v) ||
        PushIf<std::shared_ptr<Engine::Object>>(L, v))
        return;
    if (auto* object = std::any_cast<Engine::Object*>(&v)) {
        Lua::Push(L, *object);
        return;
    }
    throw LuaException(std::string("a value of type ") + v.type().name() + " cannot be passed to a script");
}

std::any Stack<std::any>::Check(lua_State* L, int i)
{
    // An empty any, not one holding a none Value, so has_value() tells a script's nil apart.
    if (lua_isnil(L, i) || lua_isnone(L, i)) return {};
    return Value::From(L, i);
}

} // namespace Lua
