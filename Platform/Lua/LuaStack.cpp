/*
 * Builds argument errors as C++ exceptions and raises finished messages as Lua errors, the step
 * ProtectedCall takes once its exception is gone.
 */
#include "Lua/LuaStack.h"

#include "Lua/LuaState.h"

#include <cstdlib>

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

int RaiseError(lua_State* L, const std::string& message, bool record)
{
    // With `record` false the state is not looked up; a null state also skips the recording, but
    // the error is still raised.
    if (LuaState* state = record ? LuaState::Get(L) : nullptr) {
        luaL_traceback(L, L, message.c_str(), 1);
        state->Core()->lastError = lua_tostring(L, -1);
        lua_pop(L, 1);
    }
    lua_pushlstring(L, message.data(), message.size());
    lua_error(L);
    std::abort(); // lua_error does not return
}

} // namespace Lua
