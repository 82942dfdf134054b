#include "Lua/LuaArray.h"

#include "Lua/LuaRegistrar.h"

namespace Lua {

ClassInfo& ArrayBase()
{
    return *NamedClass("System.Array");
}

void InstallArrayAccess(lua_State* L, lua_CFunction index, lua_CFunction newindex, lua_CFunction length)
{
    lua_getfield(L, -1, ".array");
    bool installed = lua_toboolean(L, -1);
    lua_pop(L, 1);
    if (installed) return;
    lua_pushcfunction(L, index);
    lua_setfield(L, -2, "__index");
    lua_pushcfunction(L, newindex);
    lua_setfield(L, -2, "__newindex");
    lua_pushcfunction(L, length);
    lua_setfield(L, -2, "__len");
    lua_pushcfunction(L, ToStringThunk);
    lua_setfield(L, -2, "__tostring");
    lua_pushboolean(L, 1);
    lua_setfield(L, -2, ".array");
}

size_t CheckPosition(lua_State* L, size_t size)
{
    int64_t i = TruncateToInt64(lua_tonumber(L, 2));
    if (i < 0 || i >= static_cast<int64_t>(size)) throw LuaException("index out of range");
    return static_cast<size_t>(i);
}

} // namespace Lua
