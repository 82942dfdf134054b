#pragma once
// The runtime's own base types, registered into every state it makes before any binding: the
// language's object, string, type, array, enum and delegate classes and its collections, the
// engine's base object and its routine handle, and the runtime's helpers.

namespace Lua {

class LuaState;

void OpenBaseTypes(LuaState& L);

} // namespace Lua
