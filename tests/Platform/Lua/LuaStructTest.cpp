/*
 * Checks the extension modules from the script side: binary packing, pattern matching and the
 * socket modules. The cases are Lua chunks that return true, each run in a new state whose result
 * travels through the global ok. A second test turns the static socket switch off and expects the
 * module to be out of reach.
 */
#include "Lua/LuaState.h"

#include <gtest/gtest.h>

namespace {

struct ScriptCase {
    const char* name;
    const char* check; // a chunk that returns true when the behaviour holds
};

// Each chunk runs in a fresh state with the extension modules open.
const ScriptCase kStruct[] = {
    {"little-endian int", "return struct.pack('<i', 0x01020304) == '\\4\\3\\2\\1'"},
    {"big-endian short", "return struct.pack('>h', 0x0102) == '\\1\\2'"},
    {"negative byte wraps", "return struct.pack('b', -1) == '\\255'"},
    {"three-byte integer", "return struct.pack('<i3', -2) == '\\254\\255\\255'"},
    {"signed read extends", "return struct.unpack('<i3', '\\254\\255\\255') == -2"},
    {"unsigned read", "return struct.unpack('<I2', '\\255\\255') == 65535"},
    {"next position", "local a, b, n = struct.unpack('<hh', 'abcdX') return n == 5"},
    {"start offset", "return struct.unpack('B', 'xyz', 3) == string.byte('z')"},
    {"double round trip", "return struct.unpack('>d', struct.pack('>d', 1.5)) == 1.5"},
    {"float round trip", "return struct.unpack('<f', struct.pack('<f', 0.25)) == 0.25"},
    {"zero-terminated", "local s, n = struct.unpack('s', 'ab\\0c') return s == 'ab' and n == 4"},
    {"fixed chars", "return struct.pack('c3', 'abcdef') == 'abc'"},
    {"counted chars", "return select(1, struct.unpack('Bc0', '\\3abcz')) == 'abc'"},
    {"alignment pads", "return struct.size('!4bi') == 8 and struct.size('bi') == 5"},
    {"padding byte", "return struct.pack('bxb', 1, 2) == '\\1\\0\\2'"},
    {"size of mixed", "return struct.size('<bhid') == 15"},
    {"short data fails", "return not pcall(struct.unpack, '<i', 'ab')"},
    {"bad option fails", "return not pcall(struct.pack, 'q', 1)"},
    {"variable size has no size", "return not pcall(struct.size, 's')"},
    {"lpeg is open", "return lpeg.match(lpeg.P('ab'), 'abc') == 3"},
    {"socket.core loads", "return type(require('socket.core').gettime) == 'function'"},
    {"mime.core loads", "return type(require('mime.core').b64) == 'function'"},
};

TEST(LuaExtensionModules, BehaveAsScriptsExpect)
{
    // Sizes in the table follow from the fields. In '!4bi' the byte is followed by 3 bytes of
    // padding so that the int starts at a multiple of 4, giving 8; plain 'bi' is 1 + 4 = 5.
    // '<bhid' is 1 + 2 + 4 + 8 = 15.
    for (const auto& c : kStruct) {
        SCOPED_TRACE(c.name);
        Lua::LuaState state;
        state.OpenLibs();
        // The function wrapper lets a chunk use local variables and return, and still be the value
        // of an assignment.
        state.DoString(std::string("ok = (function() ") + c.check + " end)()");
        lua_getglobal(state.L(), "ok");
        EXPECT_TRUE(lua_toboolean(state.L(), -1));
    }
}

TEST(LuaExtensionModules, SocketModulesNeedTheSwitch)
{
    Lua::LuaState::openLuaSocket = false;
    Lua::LuaState state;
    state.OpenLibs();
    // Put back at once, since the switch is static and other tests share it. The state has opened
    // its libraries by now and is not affected.
    Lua::LuaState::openLuaSocket = true;
    state.DoString("ok = not pcall(require, 'socket.core')");
    lua_getglobal(state.L(), "ok");
    EXPECT_TRUE(lua_toboolean(state.L(), -1));
}

} // namespace
