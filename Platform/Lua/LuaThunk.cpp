/*
 * Builds the texts of binding failures and throws them as LuaException, adding a script traceback
 * only for rejected arguments.
 */
#include "Lua/LuaThunk.h"

namespace Lua {

std::string WithTraceback(lua_State* L, const std::string& message)
{
    // Level 1 skips the running native function, so the trace starts at its caller.
    luaL_traceback(L, L, message.c_str(), 1);
    std::string text = lua_tostring(L, -1);
    lua_pop(L, 1);
    return text;
}

void CountError(int given)
{
    throw LuaException(FormatText(kCountError, {std::to_string(given)}));
}

void InvalidArguments(lua_State* L, const char* prefix, const std::string& name)
{
    throw LuaException(WithTraceback(L, prefix + name));
}

void NilAccess(lua_State* L)
{
    throw LuaException(FormatText(kNilAccess, {BoundName(L)}));
}

} // namespace Lua
