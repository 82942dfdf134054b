#include "Lua/LuaValue.h"

namespace Lua {

void Value::Push(lua_State* L) const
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
            else if constexpr (std::is_same_v<T, ObjectValue>)
                PushObjectValue(L, v);
            else
                v.LuaBaseRef::Push(L);
        },
        value_);
}

Value Value::From(lua_State* L, int index)
{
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
        if (Box* box = ToBox(L, index)) {
            if (box->Alive())
                out.value_ = ObjectValue {box->cls, box->ptr, box->key, box->strong, box->weak, box->engine};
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
    i = AbsIndex(L, i);
    Values values;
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

} // namespace Lua
