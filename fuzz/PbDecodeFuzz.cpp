// libFuzzer target: outside bytes through pb.decode of every test schema's messages, and each
// decoded table encoded again.

#include "Lua/LuaState.h"

#include <lua.hpp>

#include <cstddef>
#include <cstdint>
#include <fstream>
#include <memory>
#include <sstream>

namespace {

constexpr const char* kTypes[] = {"game.AllKinds", "game.Node", "game.v1.Ship", "game.v2.Ship"};

Lua::LuaState& State()
{
    static std::unique_ptr<Lua::LuaState> state = [] {
        auto s = std::make_unique<Lua::LuaState>();
        s->OpenLibs();
        std::ifstream in(SEASHELL_FUZZ_SCHEMAS, std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        const std::string schemas = bytes.str();
        lua_pushlstring(s->L(), schemas.data(), schemas.size());
        lua_setglobal(s->L(), "schemas");
        s->DoString("assert(pb.load(schemas))\n"
                    "function roundtrip(t, bytes)\n"
                    "    local ok, m = pcall(pb.decode, t, bytes)\n"
                    "    if ok then pb.encode(t, m) end\n"
                    "end");
        return s;
    }();
    return *state;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    lua_State* L = State().L();
    for (const char* type : kTypes) {
        lua_getglobal(L, "roundtrip");
        lua_pushstring(L, type);
        lua_pushlstring(L, reinterpret_cast<const char*>(data), size);
        // A decoded table always encodes again: a failure there is a fault.
        if (lua_pcall(L, 2, 0, 0) != 0) __builtin_trap();
    }
    lua_gc(L, LUA_GCSTEP, 0);
    return 0;
}
