#include "Lua/LuaStack.h"

namespace Lua {

const char* TypeName(lua_State* L, int index)
{
    return lua_typename(L, lua_type(L, index) == LUA_TNONE ? LUA_TNIL : lua_type(L, index));
}

void ArgError(lua_State* L, int index, std::string_view expected)
{
    ArgError(L, index, expected, TypeName(L, index));
}

void ArgError(lua_State*, int index, std::string_view expected, std::string_view got)
{
    throw LuaException("bad argument #" + std::to_string(index) + " (" + std::string(expected) + " expected, got " +
        std::string(got) + ")");
}

} // namespace Lua
