#pragma once
// Between Lua tables and the protocol-buffer wire format, walking the message descriptors of a
// state's pool: no message objects in between, so a script's table costs one pass each way.

#include <google/protobuf/descriptor.h>
#include <lua.hpp>

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace Lua::Pb {

// Deeper nesting than this is refused both ways, as the library's own parser does.
constexpr int kMaxDepth = 100;

struct TypeInfo;

// What the codec needs of one field, worked out once.
struct FieldInfo {
    const google::protobuf::FieldDescriptor* field;
    uint32_t number;
    int nameRef; // the field's name as an interned Lua string, in the registry
    int nameIndex; // and its place in the schema's table of names
    bool repeated, packed, map, presence, closedEnum;
    const TypeInfo* message; // message fields and map entries
    google::protobuf::FieldDescriptor::Type type;
    // The field's tag as written: with its own wire type, and length-delimited for a packed run.
    // Eight bytes each, so a tag is copied whole at a fixed size.
    uint8_t tagSize, lengthTagSize;
    char tag[8], lengthTag[8];
};

struct TypeInfo {
    const google::protobuf::Descriptor* descriptor;
    std::vector<FieldInfo> fields; // in field-number order, as the library writes them
    std::vector<int32_t> byNumber; // number to index in `fields`, -1 for none, for small numbers
    const FieldInfo* Find(uint32_t number) const;
};

// The per-state cache of type infos; it lives as long as the state's pool.
class Schema {
public:
    const TypeInfo& Of(lua_State* L, const google::protobuf::Descriptor* descriptor);
    // Pushes the table of every field name by FieldInfo::nameIndex: an array, so encode finds a
    // name without a hash lookup.
    void PushNames(lua_State* L) const;

    // Set once a decode has kept unknown bytes: until then encode has none to look up.
    bool keptUnknown = false;

private:
    const TypeInfo& Add(lua_State* L, const google::protobuf::Descriptor* descriptor);

    int names_ = LUA_NOREF;
    int nameCount_ = 0;
    std::unordered_map<const google::protobuf::Descriptor*, std::unique_ptr<TypeInfo>> types_;
};

// `unknown` is the index of a weak-keyed table from decoded tables to the bytes of the fields their
// schema did not know: decode fills it, encode writes what it holds back.

// Writes the message in the table at `index` to the front of `buffer`, which is grown as needed and
// kept for the next call, and gives the number of bytes written; a value of the wrong kind is an
// error naming the field.
size_t Encode(lua_State* L, int index, Schema& schema, const TypeInfo& type, std::string& buffer, int unknown);
// Pushes the table read from the bytes [data, end); malformed bytes are an error naming the type.
void Decode(
    lua_State* L, const char* data, const char* end, Schema& schema, const TypeInfo& type, int unknown, int depth = 0);

} // namespace Lua::Pb
