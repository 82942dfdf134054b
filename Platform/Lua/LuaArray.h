#pragma once
// Arrays handed to scripts: a userdata aliasing the C++ storage, indexed from 0 like the
// platform's arrays, with `Length`. A Lua string passes as a byte array and a Lua table as an
// array of its elements (both copied).

#include "Engine/Array.h"
#include "Lua/LuaClass.h"
#include "Lua/LuaStack.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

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
inline constexpr const char* kArrayName<int64_t> = "System.Int64[]";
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

// How scripts see a sequence container C: its class, its element type and the name of its size.
template <class C>
struct SequenceOf;

template <class T>
struct SequenceOf<std::vector<T>> {
    using Element = T;
    static ClassInfo& Class() { return ArrayClass<T>(); }
    static constexpr const char* kSize = "Length";
};

template <class C>
C* SequenceSelf(lua_State* L)
{
    Box* box = ToBox(L, 1);
    ClassInfo& cls = SequenceOf<C>::Class();
    if (!box || box->handle.cls != &cls) ArgError(L, 1, cls.name);
    return static_cast<C*>(box->handle.ptr);
}

// The 0-based position at index 2 of a sequence of `size` elements.
size_t CheckPosition(lua_State* L, size_t size);

template <class C>
int SequenceIndexThunk(lua_State* L)
{
    return ProtectedCall(L, [L] {
        auto* items = SequenceSelf<C>(L);
        if (lua_type(L, 2) == LUA_TNUMBER) {
            Push(L, (*items)[CheckPosition(L, items->size())]);
            return 1;
        }
        const char* key = lua_tostring(L, 2);
        if (key && std::string_view(key) == SequenceOf<C>::kSize) {
            lua_pushnumber(L, static_cast<lua_Number>(items->size()));
            return 1;
        }
        lua_pushnil(L);
        return 1;
    });
}

template <class C>
int SequenceNewIndexThunk(lua_State* L)
{
    return ProtectedCall(L, [L] {
        auto* items = SequenceSelf<C>(L);
        if (lua_type(L, 2) != LUA_TNUMBER) ArgError(L, 2, "number");
        (*items)[CheckPosition(L, items->size())] = Check<typename SequenceOf<C>::Element>(L, 3);
        return 0;
    });
}

template <class C>
int SequenceLengthThunk(lua_State* L)
{
    return ProtectedCall(L, [L] {
        lua_pushnumber(L, static_cast<lua_Number>(SequenceSelf<C>(L)->size()));
        return 1;
    });
}

// Pushes a container as its class's userdata with the element access installed.
template <class C>
void PushContainer(lua_State* L, const std::shared_ptr<C>& v, ClassInfo& cls, lua_CFunction index,
    lua_CFunction newindex, lua_CFunction length)
{
    if (!v) {
        lua_pushnil(L);
        return;
    }
    PushHandle(L, ObjectHandle(&cls, v.get(), v.get(), std::shared_ptr<void>(v)));
    lua_getmetatable(L, -1);
    InstallArrayAccess(L, index, newindex, length);
    lua_pop(L, 1);
}

template <class C>
void PushSequence(lua_State* L, const std::shared_ptr<C>& v)
{
    PushContainer(
        L, v, SequenceOf<C>::Class(), SequenceIndexThunk<C>, SequenceNewIndexThunk<C>, SequenceLengthThunk<C>);
}

// The container of class `cls` in the box at `i`, which C++ holds from here on, so a later push
// finds this Lua value; null when the position holds anything else.
template <class C>
std::shared_ptr<C> ShareContainer(lua_State* L, int i, const ClassInfo& cls)
{
    Box* box = ToBox(L, i);
    if (!box || box->handle.cls != &cls) return nullptr;
    if (!box->cached) CacheBox(L, i, *box);
    return std::static_pointer_cast<C>(box->handle.Owner());
}

template <class T>
struct Stack<std::shared_ptr<std::vector<T>>> {
    using Array = std::shared_ptr<std::vector<T>>;
    // Bytes come as a Lua string or a byte array; other arrays as an array or a table of elements.
    static constexpr bool kBytes = std::is_same_v<T, uint8_t>;
    static void Push(lua_State* L, const Array& v) { PushSequence(L, v); }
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
        Array array = ShareContainer<std::vector<T>>(L, i, ArrayClass<T>());
        if (!array) {
            if (kBytes) ArgError(L, i, "string or byte[]", ValueTypeName(L, i));
            ObjectArgError(L, i, &ArrayClass<T>());
        }
        return array;
    }
};

} // namespace Lua
