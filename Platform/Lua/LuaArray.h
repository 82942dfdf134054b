#pragma once
// Arrays handed to scripts: a userdata aliasing the C++ storage, indexed from 0 like the
// platform's arrays, with `Length`. A Lua string passes as a byte array and a Lua table as an
// array of its elements (both copied).

#include "Engine/Array.h"
#include "Lua/LuaClass.h"
#include "Lua/LuaStack.h"

#include <cstdint>
#include <string>

namespace Lua {

// Inline, specialisations too: an explicit specialisation is not inline by itself, and a
// header's copy in every file would then clash at link time.
template <class T>
inline constexpr const char* kArrayName = "System.Object[]";
template <>
inline constexpr const char* kArrayName<uint8_t> = "System.Byte[]";
template <>
inline constexpr const char* kArrayName<int32_t> = "System.Int32[]";
template <>
inline constexpr const char* kArrayName<uint16_t> = "System.UInt16[]";
template <>
inline constexpr const char* kArrayName<float> = "System.Single[]";
template <>
inline constexpr const char* kArrayName<double> = "System.Double[]";
template <>
inline constexpr const char* kArrayName<std::string> = "System.String[]";

// Installs the element access of an array class into the metatable on top of the stack.
void InstallArrayAccess(lua_State* L, lua_CFunction index, lua_CFunction newindex, lua_CFunction length);
ClassInfo& ArrayBase();

template <class T>
ClassInfo& ArrayClass()
{
    ClassInfo& cls = ClassOf<std::vector<T>>();
    if (cls.name.empty()) {
        cls.name = kArrayName<T>;
        cls.base = &ArrayBase();
    }
    return cls;
}

template <class T>
std::vector<T>* ArraySelf(lua_State* L)
{
    Box* box = ToBox(L, 1);
    if (!box || box->handle.cls != &ArrayClass<T>()) ArgError(L, 1, kArrayName<T>);
    return static_cast<std::vector<T>*>(box->handle.ptr);
}

template <class T>
int ArrayIndexThunk(lua_State* L)
{
    return ProtectedCall(L, [L] {
        auto* array = ArraySelf<T>(L);
        if (lua_type(L, 2) == LUA_TNUMBER) {
            int64_t i = TruncateToInt64(lua_tonumber(L, 2));
            if (i < 0 || i >= static_cast<int64_t>(array->size())) throw LuaException("index out of range");
            Push(L, (*array)[static_cast<size_t>(i)]);
            return 1;
        }
        const char* key = lua_tostring(L, 2);
        if (key && std::string_view(key) == "Length") {
            lua_pushnumber(L, static_cast<lua_Number>(array->size()));
            return 1;
        }
        lua_pushnil(L);
        return 1;
    });
}

template <class T>
int ArrayNewIndexThunk(lua_State* L)
{
    return ProtectedCall(L, [L] {
        auto* array = ArraySelf<T>(L);
        if (lua_type(L, 2) != LUA_TNUMBER) ArgError(L, 2, "number");
        int64_t i = TruncateToInt64(lua_tonumber(L, 2));
        if (i < 0 || i >= static_cast<int64_t>(array->size())) throw LuaException("index out of range");
        (*array)[static_cast<size_t>(i)] = Check<T>(L, 3);
        return 0;
    });
}

template <class T>
int ArrayLengthThunk(lua_State* L)
{
    return ProtectedCall(L, [L] {
        lua_pushnumber(L, static_cast<lua_Number>(ArraySelf<T>(L)->size()));
        return 1;
    });
}

template <class T>
struct Stack<std::shared_ptr<std::vector<T>>> {
    using Array = std::shared_ptr<std::vector<T>>;
    // Bytes come as a Lua string or a byte array; other arrays as an array or a table of elements.
    static constexpr bool kBytes = std::is_same_v<T, uint8_t>;
    static void Push(lua_State* L, const Array& v)
    {
        if (!v) {
            lua_pushnil(L);
            return;
        }
        PushHandle(L, ObjectHandle(&ArrayClass<T>(), v.get(), v.get(), std::shared_ptr<void>(v)));
        lua_getmetatable(L, -1);
        InstallArrayAccess(L, ArrayIndexThunk<T>, ArrayNewIndexThunk<T>, ArrayLengthThunk<T>);
        lua_pop(L, 1);
    }
    static bool Is(lua_State* L, int i)
    {
        int t = lua_type(L, i);
        if (t == LUA_TNIL || t == (kBytes ? LUA_TSTRING : LUA_TTABLE)) return true;
        Box* box = ToBox(L, i);
        return box && box->handle.cls == &ArrayClass<T>();
    }
    static Array Check(lua_State* L, int i)
    {
        int t = lua_type(L, i);
        if (t == LUA_TNIL || t == LUA_TNONE) return nullptr;
        if constexpr (std::is_same_v<T, uint8_t>) {
            if (t == LUA_TSTRING) {
                size_t n = 0;
                const char* s = lua_tolstring(L, i, &n);
                return std::make_shared<std::vector<uint8_t>>(s, s + n);
            }
        }
        if (!kBytes && t == LUA_TTABLE) {
            size_t n = lua_objlen(L, i);
            auto array = std::make_shared<std::vector<T>>();
            array->reserve(n);
            int abs = i > 0 ? i : lua_gettop(L) + i + 1;
            for (size_t k = 1; k <= n; k++) {
                lua_rawgeti(L, abs, static_cast<int>(k));
                array->push_back(Lua::Check<T>(L, -1));
                lua_pop(L, 1);
            }
            return array;
        }
        Box* box = ToBox(L, i);
        if (!box || box->handle.cls != &ArrayClass<T>()) {
            if (kBytes) ArgError(L, i, "string or byte[]", ValueTypeName(L, i));
            ObjectArgError(L, i, &ArrayClass<T>());
        }
        // C++ holds the array from here on: a later push must find this Lua value.
        if (!box->cached) CacheBox(L, i, *box);
        return std::static_pointer_cast<std::vector<T>>(box->handle.Owner());
    }
};

} // namespace Lua
