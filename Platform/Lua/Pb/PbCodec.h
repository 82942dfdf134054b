#pragma once
// Between Lua tables and protocol-buffer messages, by reflection over the message's descriptor.

#include <google/protobuf/message.h>
#include <lua.hpp>

namespace Lua::Pb {

// Deeper nesting than this is refused both ways; it matches the parser's own limit.
constexpr int kMaxDepth = 100;

// Fills `message` from the table at `index`; a value of the wrong kind is an error naming the
// type and the field.
void FillMessage(lua_State* L, int index, google::protobuf::Message& message, int depth = 0);
// Pushes a table with every field of `message`.
void PushMessage(lua_State* L, const google::protobuf::Message& message, int depth = 0);

} // namespace Lua::Pb
