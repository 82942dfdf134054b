#pragma once
// The engine's value types in scripts: Lua tables with the metatables of the base script
// library (`Vector3` and the rest), made and read field by field.

#include "Engine/ValueTypes.h"
#include "Lua/LuaStack.h"

#include <array>

namespace Lua {

// Per value type: its Lua class name and its number fields.
template <class T>
struct ValueLayout;

template <>
struct ValueLayout<Engine::Vector2> {
    static constexpr const char* kName = "Vector2";
    static constexpr std::array<const char*, 2> kFields {"x", "y"};
    static float Get(const Engine::Vector2& v, int i) { return v[i]; }
    static void Set(Engine::Vector2& v, int i, float f) { v[i] = f; }
};
template <>
struct ValueLayout<Engine::Vector3> {
    static constexpr const char* kName = "Vector3";
    static constexpr std::array<const char*, 3> kFields {"x", "y", "z"};
    static float Get(const Engine::Vector3& v, int i) { return v[i]; }
    static void Set(Engine::Vector3& v, int i, float f) { v[i] = f; }
};
template <>
struct ValueLayout<Engine::Vector4> {
    static constexpr const char* kName = "Vector4";
    static constexpr std::array<const char*, 4> kFields {"x", "y", "z", "w"};
    static float Get(const Engine::Vector4& v, int i) { return v[i]; }
    static void Set(Engine::Vector4& v, int i, float f) { v[i] = f; }
};
template <>
struct ValueLayout<Engine::Quaternion> {
    static constexpr const char* kName = "Quaternion";
    static constexpr std::array<const char*, 4> kFields {"x", "y", "z", "w"};
    // glm keeps x, y, z, w in that order whatever its constructor takes.
    static float Get(const Engine::Quaternion& q, int i) { return q[i]; }
    static void Set(Engine::Quaternion& q, int i, float f) { q[i] = f; }
};
template <>
struct ValueLayout<Engine::Color> {
    static constexpr const char* kName = "Color";
    static constexpr std::array<const char*, 4> kFields {"r", "g", "b", "a"};
    static float Get(const Engine::Color& c, int i) { return (&c.r)[i]; }
    static void Set(Engine::Color& c, int i, float f) { (&c.r)[i] = f; }
};
template <>
struct ValueLayout<Engine::Rect> {
    static constexpr const char* kName = "Rect";
    static constexpr std::array<const char*, 4> kFields {"x", "y", "width", "height"};
    static float Get(const Engine::Rect& r, int i) { return (&r.x)[i]; }
    static void Set(Engine::Rect& r, int i, float f) { (&r.x)[i] = f; }
};

// Pushes the metatable of a value type (nil before the base library registered it).
void PushValueMetatable(lua_State* L, const char* name);
// Records the base library's value-type classes so pushes carry their metatables.
void RegisterValueTypes(lua_State* L);
// True when the table at `index` carries the named value type's metatable, or when that type
// has none registered yet.
bool HasValueMetatable(lua_State* L, int index, const char* name);

template <class T>
struct Stack<T, std::void_t<decltype(ValueLayout<T>::kName)>> {
    using Layout = ValueLayout<T>;
    static void Push(lua_State* L, const T& v)
    {
        lua_createtable(L, 0, static_cast<int>(Layout::kFields.size()));
        for (size_t i = 0; i < Layout::kFields.size(); i++) {
            lua_pushnumber(L, Layout::Get(v, static_cast<int>(i)));
            lua_setfield(L, -2, Layout::kFields[i]);
        }
        PushValueMetatable(L, Layout::kName);
        lua_setmetatable(L, -2);
    }
    static bool Is(lua_State* L, int i) { return lua_istable(L, i) && HasValueMetatable(L, i, Layout::kName); }
    static T Check(lua_State* L, int i)
    {
        i = AbsIndex(L, i);
        if (!lua_istable(L, i)) ArgError(L, i, Layout::kName);
        T v {};
        for (size_t k = 0; k < Layout::kFields.size(); k++) {
            lua_getfield(L, i, Layout::kFields[k]);
            Layout::Set(v, static_cast<int>(k), static_cast<float>(lua_tonumber(L, -1)));
            lua_pop(L, 1);
        }
        return v;
    }
};

template <>
struct Stack<Engine::Bounds> {
    static void Push(lua_State* L, const Engine::Bounds& b);
    static bool Is(lua_State* L, int i) { return lua_istable(L, i) && HasValueMetatable(L, i, "Bounds"); }
    static Engine::Bounds Check(lua_State* L, int i);
};

template <>
struct Stack<Engine::LayerMask> {
    static void Push(lua_State* L, const Engine::LayerMask& m);
    static bool Is(lua_State* L, int i) { return lua_type(L, i) == LUA_TNUMBER || lua_istable(L, i); }
    static Engine::LayerMask Check(lua_State* L, int i);
};

} // namespace Lua
