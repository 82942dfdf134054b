/*
 * Ties the engine's value types to the class tables of the base script library. RegisterValueTypes
 * copies those globals into the registry, pushes attach them by name as metatables, and
 * HasValueMetatable compares against them. A type that is not registered is pushed as a plain
 * table.
 */
#include "Lua/LuaValueTypes.h"

#include <string>

namespace Lua {

namespace {

constexpr const char* kValueTypes[] = {
    "Vector2", "Vector3", "Vector4", "Quaternion", "Color", "Rect", "Bounds", "LayerMask"};

std::string RegistryKey(const char* name)
{
    return std::string("valuetype.") + name;
}

} // namespace

void PushValueMetatable(lua_State* L, const char* name)
{
    lua_getfield(L, LUA_REGISTRYINDEX, RegistryKey(name).c_str());
}

void RegisterValueTypes(lua_State* L)
{
    for (const char* name : kValueTypes) {
        lua_getglobal(L, name);
        // Both branches take the global off the stack: lua_setfield consumes it as the value.
        if (lua_istable(L, -1))
            lua_setfield(L, LUA_REGISTRYINDEX, RegistryKey(name).c_str());
        else
            lua_pop(L, 1);
    }
}

bool HasValueMetatable(lua_State* L, int index, const char* name)
{
    // This push comes before `index` is used, so `index` has to be absolute.
    PushValueMetatable(L, name);
    if (lua_isnil(L, -1)) {
        lua_pop(L, 1);
        return true;
    }
    bool same = false;
    // With no metatable nothing is pushed, hence the pop inside the branch.
    if (lua_getmetatable(L, index)) {
        same = lua_rawequal(L, -1, -2);
        lua_pop(L, 1);
    }
    lua_pop(L, 1);
    return same;
}

void Stack<Engine::Bounds>::Push(lua_State* L, const Engine::Bounds& b)
{
    lua_createtable(L, 0, 2);
    Lua::Push(L, b.center);
    lua_setfield(L, -2, "center");
    Lua::Push(L, b.extents);
    lua_setfield(L, -2, "extents");
    PushValueMetatable(L, "Bounds");
    lua_setmetatable(L, -2);
}

Engine::Bounds Stack<Engine::Bounds>::Check(lua_State* L, int i)
{
    i = AbsIndex(L, i);
    if (!lua_istable(L, i)) ArgError(L, i, "Bounds");
    Engine::Bounds b;
    lua_getfield(L, i, "center");
    // A part that is not a table leaves the member as Bounds' own constructor set it.
    if (lua_istable(L, -1)) b.center = Lua::Check<Engine::Vector3>(L, lua_gettop(L));
    lua_getfield(L, i, "extents");
    if (lua_istable(L, -1)) b.extents = Lua::Check<Engine::Vector3>(L, lua_gettop(L));
    lua_pop(L, 2);
    return b;
}

void Stack<Engine::LayerMask>::Push(lua_State* L, const Engine::LayerMask& m)
{
    lua_createtable(L, 0, 1);
    lua_pushnumber(L, m.value);
    lua_setfield(L, -2, "value");
    PushValueMetatable(L, "LayerMask");
    lua_setmetatable(L, -2);
}

Engine::LayerMask Stack<Engine::LayerMask>::Check(lua_State* L, int i)
{
    i = AbsIndex(L, i);
    // A bare number is taken as the mask itself, without a table around it.
    if (lua_type(L, i) == LUA_TNUMBER) return {NumberToInteger<int32_t>(lua_tonumber(L, i))};
    if (!lua_istable(L, i)) ArgError(L, i, "LayerMask");
    lua_getfield(L, i, "value");
    Engine::LayerMask m {NumberToInteger<int32_t>(lua_tonumber(L, -1))};
    lua_pop(L, 1);
    return m;
}

} // namespace Lua
