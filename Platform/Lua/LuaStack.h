#pragma once
// Conversions between the Lua stack and C++ values: `Stack<T>` pushes a T, checks a position
// as a T (raising the argument error), and tests a position without raising (overload choice).

#include "Lua/LuaConvert.h"
#include "Lua/LuaException.h"
#include "Lua/LuaRef.h"

#include <lua.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace Lua {

inline int AbsIndex(lua_State* L, int index)
{
    return index < 0 && index > LUA_REGISTRYINDEX ? lua_gettop(L) + index + 1 : index;
}

// The Lua type name of a position ("nil" for an empty one).
const char* TypeName(lua_State* L, int index);

// Throws the argument error "bad argument #n ({expected} expected, got {type})".
[[noreturn]] void ArgError(lua_State* L, int index, std::string_view expected);
[[noreturn]] void ArgError(lua_State* L, int index, std::string_view expected, std::string_view got);

// Raises `message` as a Lua error. A failure of native code is kept, with the script's traceback,
// as the state's last error; a script's error passing back through (`record` false) already
// carries its trace, and keeping it again at every level would grow the text without end.
[[noreturn]] int RaiseError(lua_State* L, const std::string& message, bool record);

// Runs a native function body, turning a C++ exception into a Lua error. Lua's own errors pass
// through untouched, and the error is raised only after the exception object is gone.
template <class F>
int ProtectedCall(lua_State* L, F&& body)
{
    std::string message;
    bool record = true;
    {
        CurrentThread current(L);
        try {
            return body();
        } catch (const LuaException& e) {
            message = e.what();
            record = !e.fromScript;
        } catch (const std::exception& e) {
            message = e.what();
        }
    }
    RaiseError(L, message, record);
}

template <lua_CFunction F>
int Protected(lua_State* L)
{
    return ProtectedCall(L, [L] { return F(L); });
}

template <class T, class Enable = void>
struct Stack;

template <>
struct Stack<bool> {
    static void Push(lua_State* L, bool v) { lua_pushboolean(L, v); }
    static bool Is(lua_State* L, int i) { return lua_type(L, i) == LUA_TBOOLEAN; }
    static bool Check(lua_State* L, int i)
    {
        if (!Is(L, i)) ArgError(L, i, "boolean");
        return lua_toboolean(L, i) != 0;
    }
};

template <class T>
struct Stack<T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool> && (sizeof(T) <= 4)>> {
    static void Push(lua_State* L, T v) { lua_pushnumber(L, static_cast<lua_Number>(v)); }
    static bool Is(lua_State* L, int i) { return lua_type(L, i) == LUA_TNUMBER; }
    static T Check(lua_State* L, int i)
    {
        if (!lua_isnumber(L, i)) ArgError(L, i, "number");
        return NumberToInteger<T>(lua_tonumber(L, i));
    }
    // Overload choice has tested the type already.
    static T Get(lua_State* L, int i) { return NumberToInteger<T>(lua_tonumber(L, i)); }
};

template <class T>
struct Stack<T, std::enable_if_t<std::is_floating_point_v<T>>> {
    static void Push(lua_State* L, T v) { lua_pushnumber(L, static_cast<lua_Number>(v)); }
    static bool Is(lua_State* L, int i) { return lua_type(L, i) == LUA_TNUMBER; }
    static T Check(lua_State* L, int i)
    {
        if (!lua_isnumber(L, i)) ArgError(L, i, "number");
        return static_cast<T>(lua_tonumber(L, i));
    }
};

// Enumeration values cross as the numbers they stand for.
template <class T>
struct Stack<T, std::enable_if_t<std::is_enum_v<T>>> {
    using Underlying = std::underlying_type_t<T>;
    static void Push(lua_State* L, T v) { lua_pushnumber(L, static_cast<lua_Number>(static_cast<Underlying>(v))); }
    static bool Is(lua_State* L, int i) { return lua_type(L, i) == LUA_TNUMBER; }
    static T Check(lua_State* L, int i)
    {
        if (!lua_isnumber(L, i)) ArgError(L, i, "number");
        return static_cast<T>(NumberToInteger<Underlying>(lua_tonumber(L, i)));
    }
};

template <>
struct Stack<std::string> {
    // Texts reach scripts ending before their first NUL.
    static void Push(lua_State* L, const std::string& v) { lua_pushstring(L, v.c_str()); }
    static bool Is(lua_State* L, int i)
    {
        int t = lua_type(L, i);
        return t == LUA_TSTRING || t == LUA_TNIL;
    }
    static std::string Check(lua_State* L, int i);
};

// A text parameter read in place: the Lua string stays on the stack for the whole call.
template <>
struct Stack<std::string_view> {
    static bool Is(lua_State* L, int i) { return Stack<std::string>::Is(L, i); }
    static std::string_view Check(lua_State* L, int i)
    {
        int t = lua_type(L, i);
        if (t == LUA_TNIL || t == LUA_TNONE) return {};
        if (t != LUA_TSTRING && t != LUA_TNUMBER) ArgError(L, i, "string");
        size_t n = 0;
        const char* s = lua_tolstring(L, i, &n);
        return std::string_view(s, n);
    }
};

inline std::string Stack<std::string>::Check(lua_State* L, int i)
{
    return std::string(Stack<std::string_view>::Check(L, i));
}

template <>
struct Stack<std::optional<std::string>> {
    static void Push(lua_State* L, const std::optional<std::string>& v)
    {
        if (v)
            lua_pushstring(L, v->c_str());
        else
            lua_pushnil(L);
    }
    static bool Is(lua_State* L, int i) { return Stack<std::string>::Is(L, i); }
    static std::optional<std::string> Check(lua_State* L, int i)
    {
        int t = lua_type(L, i);
        if (t == LUA_TNIL || t == LUA_TNONE) return std::nullopt;
        return Stack<std::string>::Check(L, i);
    }
};

template <>
struct Stack<const char*> {
    static void Push(lua_State* L, const char* v)
    {
        if (v)
            lua_pushstring(L, v);
        else
            lua_pushnil(L);
    }
};

template <size_t N>
struct Stack<char[N]> : Stack<const char*> {
};

// An opaque native pointer (a state handle): a light userdata holding the address, null
// included; never dereferenced here.
template <>
struct Stack<void*> {
    static void Push(lua_State* L, void* v) { lua_pushlightuserdata(L, v); }
    static bool Is(lua_State* L, int i)
    {
        int t = lua_type(L, i);
        return t == LUA_TNIL || t == LUA_TLIGHTUSERDATA;
    }
    static void* Check(lua_State* L, int i); // beside the boxes, which it names in errors
};

template <>
struct Stack<std::nullptr_t> {
    static void Push(lua_State* L, std::nullptr_t) { lua_pushnil(L); }
};

// Enumeration values cross as their numbers, as the registered enum tables hold them.

template <class R>
struct RefStack {
    static constexpr int kLuaType = std::is_same_v<R, LuaFunction> ? LUA_TFUNCTION : LUA_TTABLE;
    static constexpr const char* kName = std::is_same_v<R, LuaFunction> ? "function" : "table";
    static void Push(lua_State* L, const R& v) { v.LuaBaseRef::Push(L); }
    static bool Is(lua_State* L, int i)
    {
        int t = lua_type(L, i);
        return t == kLuaType || t == LUA_TNIL;
    }
    static R Check(lua_State* L, int i)
    {
        int t = lua_type(L, i);
        if (t == LUA_TNIL) return R();
        if (t != kLuaType) ArgError(L, i, kName);
        return R(MakeRefHandle(L, i));
    }
};

template <>
struct Stack<LuaFunction> : RefStack<LuaFunction> {
};
template <>
struct Stack<LuaTable> : RefStack<LuaTable> {
};

template <class T>
using StackOf = Stack<std::remove_cv_t<std::remove_reference_t<T>>>;

template <class T>
void Push(lua_State* L, const T& value)
{
    StackOf<T>::Push(L, value);
}

template <class T>
T Check(lua_State* L, int index)
{
    return StackOf<T>::Check(L, index);
}

} // namespace Lua
