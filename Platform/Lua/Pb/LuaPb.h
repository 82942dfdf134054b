#pragma once
// `pb`: protocol buffers for scripts. A state loads binary schemas (serialized file descriptor
// sets) into a descriptor pool of its own, then turns tables into message bytes and back:
//
//     pb.load(schemaBytes)             -- true; loading the same file again is fine
//     local bytes = pb.encode("game.Move", {x = 1, y = 2})
//     local move = pb.decode("game.Move", bytes)
//
// 64-bit fields are int64/uint64 values, enums their names, repeated fields and maps tables;
// absent scalars read as their defaults. Fields unknown to the schema survive a decode and
// re-encode of the same table.

#include <lua.hpp>

namespace Lua {

// Opens the module as the global `pb` and in package.loaded.
void OpenPb(lua_State* L);

} // namespace Lua
