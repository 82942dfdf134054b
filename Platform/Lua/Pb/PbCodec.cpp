#include "Lua/Pb/PbCodec.h"

#include "Lua/LuaConvert.h"
#include "Lua/LuaException.h"
#include "Lua/LuaInt64.h"
#include "Lua/LuaStack.h"

#include <google/protobuf/descriptor.h>
#include <google/protobuf/unknown_field_set.h>

#include <cstring>
#include <string>

namespace Lua::Pb {

namespace {

using google::protobuf::Descriptor;
using google::protobuf::EnumValueDescriptor;
using google::protobuf::FieldDescriptor;
using google::protobuf::FileDescriptor;
using google::protobuf::Message;
using google::protobuf::Reflection;

// A weak-keyed table from a decoded table to the bytes of the fields its schema did not know.
const char kUnknownKey = 0;

void PushUnknownTable(lua_State* L)
{
    lua_pushlightuserdata(L, const_cast<char*>(&kUnknownKey));
    lua_rawget(L, LUA_REGISTRYINDEX);
    if (lua_istable(L, -1)) return;
    lua_pop(L, 1);
    lua_newtable(L);
    lua_createtable(L, 0, 1);
    lua_pushliteral(L, "k");
    lua_setfield(L, -2, "__mode");
    lua_setmetatable(L, -2);
    lua_pushlightuserdata(L, const_cast<char*>(&kUnknownKey));
    lua_pushvalue(L, -2);
    lua_rawset(L, LUA_REGISTRYINDEX);
}

[[noreturn]] void FieldError(const FieldDescriptor* f, const std::string& what)
{
    throw LuaException(f->full_name() + ": " + what);
}

[[noreturn]] void KindError(lua_State* L, int index, const FieldDescriptor* f, const char* expected)
{
    FieldError(f, std::string(expected) + " expected, got " + TypeName(L, index));
}

double CheckNumber(lua_State* L, int index, const FieldDescriptor* f)
{
    if (lua_type(L, index) != LUA_TNUMBER) KindError(L, index, f, "number");
    return lua_tonumber(L, index);
}

template <class T>
T CheckInteger(lua_State* L, int index, const FieldDescriptor* f)
{
    if (IsInt64(L, index)) {
        if constexpr (std::is_signed_v<T>)
            return static_cast<T>(CheckInt64(L, index));
        else
            return static_cast<T>(CheckUInt64(L, index));
    }
    return NumberToInteger<T>(CheckNumber(L, index, f));
}

int CheckEnum(lua_State* L, int index, const FieldDescriptor* f)
{
    const auto* type = f->enum_type();
    if (lua_type(L, index) == LUA_TSTRING) {
        const EnumValueDescriptor* value = type->FindValueByName(lua_tostring(L, index));
        if (!value) FieldError(f, std::string("no value '") + lua_tostring(L, index) + "' in " + type->full_name());
        return value->number();
    }
    if (lua_type(L, index) != LUA_TNUMBER) KindError(L, index, f, "enum name or number");
    const int number = NumberToInteger<int32_t>(lua_tonumber(L, index));
    // Closed enums (proto2) hold only their declared values.
    if (f->file()->syntax() != FileDescriptor::SYNTAX_PROTO3 && !type->FindValueByNumber(number))
        FieldError(f, "no value " + std::to_string(number) + " in " + type->full_name());
    return number;
}

std::string CheckBytes(lua_State* L, int index, const FieldDescriptor* f)
{
    if (lua_type(L, index) != LUA_TSTRING) KindError(L, index, f, "string");
    size_t size = 0;
    const char* data = lua_tolstring(L, index, &size);
    return std::string(data, size);
}

// Sets a singular field, or adds to a repeated one, from the value at `index`.
void Store(lua_State* L, int index, Message& m, const FieldDescriptor* f, bool add, int depth)
{
    const Reflection* r = m.GetReflection();
    switch (f->cpp_type()) {
    case FieldDescriptor::CPPTYPE_INT32: {
        auto v = CheckInteger<int32_t>(L, index, f);
        add ? r->AddInt32(&m, f, v) : r->SetInt32(&m, f, v);
        break;
    }
    case FieldDescriptor::CPPTYPE_UINT32: {
        auto v = CheckInteger<uint32_t>(L, index, f);
        add ? r->AddUInt32(&m, f, v) : r->SetUInt32(&m, f, v);
        break;
    }
    case FieldDescriptor::CPPTYPE_INT64: {
        auto v = CheckInteger<int64_t>(L, index, f);
        add ? r->AddInt64(&m, f, v) : r->SetInt64(&m, f, v);
        break;
    }
    case FieldDescriptor::CPPTYPE_UINT64: {
        auto v = CheckInteger<uint64_t>(L, index, f);
        add ? r->AddUInt64(&m, f, v) : r->SetUInt64(&m, f, v);
        break;
    }
    case FieldDescriptor::CPPTYPE_DOUBLE: {
        double v = CheckNumber(L, index, f);
        add ? r->AddDouble(&m, f, v) : r->SetDouble(&m, f, v);
        break;
    }
    case FieldDescriptor::CPPTYPE_FLOAT: {
        auto v = static_cast<float>(CheckNumber(L, index, f));
        add ? r->AddFloat(&m, f, v) : r->SetFloat(&m, f, v);
        break;
    }
    case FieldDescriptor::CPPTYPE_BOOL: {
        if (lua_type(L, index) != LUA_TBOOLEAN) KindError(L, index, f, "boolean");
        bool v = lua_toboolean(L, index) != 0;
        add ? r->AddBool(&m, f, v) : r->SetBool(&m, f, v);
        break;
    }
    case FieldDescriptor::CPPTYPE_ENUM: {
        int v = CheckEnum(L, index, f);
        add ? r->AddEnumValue(&m, f, v) : r->SetEnumValue(&m, f, v);
        break;
    }
    case FieldDescriptor::CPPTYPE_STRING: {
        std::string v = CheckBytes(L, index, f);
        add ? r->AddString(&m, f, std::move(v)) : r->SetString(&m, f, std::move(v));
        break;
    }
    case FieldDescriptor::CPPTYPE_MESSAGE: {
        if (!lua_istable(L, index)) KindError(L, index, f, "table");
        if (depth >= kMaxDepth) FieldError(f, "nested deeper than " + std::to_string(kMaxDepth) + " levels");
        Message* inner = add ? r->AddMessage(&m, f) : r->MutableMessage(&m, f);
        FillMessage(L, index, *inner, depth + 1);
        break;
    }
    }
}

void StoreMap(lua_State* L, int index, Message& m, const FieldDescriptor* f, int depth)
{
    const Descriptor* entry = f->message_type();
    const FieldDescriptor* key = entry->map_key();
    const FieldDescriptor* value = entry->map_value();
    const Reflection* r = m.GetReflection();
    lua_pushnil(L);
    while (lua_next(L, index) != 0) {
        Message* pair = r->AddMessage(&m, f);
        // A number key of a string map would be turned into a string in place, confusing lua_next.
        lua_pushvalue(L, -2);
        Store(L, lua_gettop(L), *pair, key, false, depth);
        lua_pop(L, 1);
        Store(L, lua_gettop(L), *pair, value, false, depth);
        lua_pop(L, 1);
    }
}

void StoreRepeated(lua_State* L, int index, Message& m, const FieldDescriptor* f, int depth)
{
    const int count = static_cast<int>(lua_objlen(L, index));
    for (int i = 1; i <= count; ++i) {
        lua_rawgeti(L, index, i);
        Store(L, lua_gettop(L), m, f, true, depth);
        lua_pop(L, 1);
    }
}

void PushValue(lua_State* L, const Message& m, const FieldDescriptor* f, int at, int depth);

void PushScalar(lua_State* L, const FieldDescriptor* f, const Message& m, int at)
{
    const Reflection* r = m.GetReflection();
    const bool repeated = at >= 0;
    switch (f->cpp_type()) {
    case FieldDescriptor::CPPTYPE_INT32:
        lua_pushnumber(L, repeated ? r->GetRepeatedInt32(m, f, at) : r->GetInt32(m, f));
        break;
    case FieldDescriptor::CPPTYPE_UINT32:
        lua_pushnumber(L, repeated ? r->GetRepeatedUInt32(m, f, at) : r->GetUInt32(m, f));
        break;
    case FieldDescriptor::CPPTYPE_INT64:
        PushInt64(L, repeated ? r->GetRepeatedInt64(m, f, at) : r->GetInt64(m, f));
        break;
    case FieldDescriptor::CPPTYPE_UINT64:
        PushUInt64(L, repeated ? r->GetRepeatedUInt64(m, f, at) : r->GetUInt64(m, f));
        break;
    case FieldDescriptor::CPPTYPE_DOUBLE:
        lua_pushnumber(L, repeated ? r->GetRepeatedDouble(m, f, at) : r->GetDouble(m, f));
        break;
    case FieldDescriptor::CPPTYPE_FLOAT:
        lua_pushnumber(L, repeated ? r->GetRepeatedFloat(m, f, at) : r->GetFloat(m, f));
        break;
    case FieldDescriptor::CPPTYPE_BOOL:
        lua_pushboolean(L, repeated ? r->GetRepeatedBool(m, f, at) : r->GetBool(m, f));
        break;
    case FieldDescriptor::CPPTYPE_ENUM: {
        const int number = repeated ? r->GetRepeatedEnumValue(m, f, at) : r->GetEnumValue(m, f);
        // A number an open enum does not name stays a number.
        if (const EnumValueDescriptor* value = f->enum_type()->FindValueByNumber(number))
            lua_pushlstring(L, value->name().data(), value->name().size());
        else
            lua_pushnumber(L, number);
        break;
    }
    case FieldDescriptor::CPPTYPE_STRING: {
        std::string scratch;
        const std::string& v =
            repeated ? r->GetRepeatedStringReference(m, f, at, &scratch) : r->GetStringReference(m, f, &scratch);
        // Bytes keep every byte; texts end at their first NUL, as every text handed to scripts does.
        const size_t size = f->type() == FieldDescriptor::TYPE_BYTES ? v.size() : std::strlen(v.c_str());
        lua_pushlstring(L, v.data(), size);
        break;
    }
    case FieldDescriptor::CPPTYPE_MESSAGE:
        break;
    }
}

void PushValue(lua_State* L, const Message& m, const FieldDescriptor* f, int at, int depth)
{
    if (f->cpp_type() != FieldDescriptor::CPPTYPE_MESSAGE) return PushScalar(L, f, m, at);
    const Reflection* r = m.GetReflection();
    PushMessage(L, at >= 0 ? r->GetRepeatedMessage(m, f, at) : r->GetMessage(m, f), depth + 1);
}

} // namespace

void FillMessage(lua_State* L, int index, Message& message, int depth)
{
    index = AbsIndex(L, index);
    luaL_checkstack(L, 8, "pb: nested too deep");
    const Descriptor* type = message.GetDescriptor();
    for (int i = 0; i < type->field_count(); ++i) {
        const FieldDescriptor* f = type->field(i);
        lua_pushlstring(L, f->name().data(), f->name().size());
        lua_rawget(L, index);
        const int value = lua_gettop(L);
        if (!lua_isnil(L, value)) {
            if (f->is_repeated() && !lua_istable(L, value)) KindError(L, value, f, "table");
            if (f->is_map())
                StoreMap(L, value, message, f, depth);
            else if (f->is_repeated())
                StoreRepeated(L, value, message, f, depth);
            else
                Store(L, value, message, f, false, depth);
        }
        lua_pop(L, 1);
    }
    PushUnknownTable(L);
    lua_pushvalue(L, index);
    lua_rawget(L, -2);
    if (lua_type(L, -1) == LUA_TSTRING) {
        size_t size = 0;
        const char* bytes = lua_tolstring(L, -1, &size);
        google::protobuf::UnknownFieldSet kept;
        if (kept.ParseFromArray(bytes, static_cast<int>(size)))
            message.GetReflection()->MutableUnknownFields(&message)->MergeFrom(kept);
    }
    lua_pop(L, 2);
}

void PushMessage(lua_State* L, const Message& message, int depth)
{
    if (depth > kMaxDepth) throw LuaException(message.GetTypeName() + ": nested deeper than 100 levels");
    luaL_checkstack(L, 8, "pb: nested too deep");
    const Descriptor* type = message.GetDescriptor();
    const Reflection* r = message.GetReflection();
    lua_createtable(L, 0, type->field_count());
    const int table = lua_gettop(L);
    for (int i = 0; i < type->field_count(); ++i) {
        const FieldDescriptor* f = type->field(i);
        if (f->is_map()) {
            const int count = r->FieldSize(message, f);
            lua_createtable(L, 0, count);
            for (int k = 0; k < count; ++k) {
                const Message& pair = r->GetRepeatedMessage(message, f, k);
                PushValue(L, pair, pair.GetDescriptor()->map_key(), -1, depth);
                PushValue(L, pair, pair.GetDescriptor()->map_value(), -1, depth);
                lua_rawset(L, -3);
            }
        } else if (f->is_repeated()) {
            const int count = r->FieldSize(message, f);
            lua_createtable(L, count, 0);
            for (int k = 0; k < count; ++k) {
                PushValue(L, message, f, k, depth);
                lua_rawseti(L, -2, k + 1);
            }
        } else if (f->cpp_type() == FieldDescriptor::CPPTYPE_MESSAGE || f->containing_oneof()) {
            // Messages and members of a oneof read as absent unless they were sent.
            if (!r->HasField(message, f)) continue;
            PushValue(L, message, f, -1, depth);
        } else {
            PushValue(L, message, f, -1, depth);
        }
        lua_setfield(L, table, f->name().c_str());
    }
    const auto& unknown = r->GetUnknownFields(message);
    if (!unknown.empty()) {
        std::string bytes;
        unknown.SerializeToString(&bytes);
        PushUnknownTable(L);
        lua_pushvalue(L, table);
        lua_pushlstring(L, bytes.data(), bytes.size());
        lua_rawset(L, -3);
        lua_pop(L, 1);
    }
}

} // namespace Lua::Pb
