#include "Lua/Pb/LuaPb.h"

#include "Lua/LuaException.h"
#include "Lua/LuaStack.h"
#include "Lua/Pb/PbCodec.h"

#include <google/protobuf/descriptor.h>
#include <google/protobuf/descriptor.pb.h>
#include <google/protobuf/dynamic_message.h>

#include <climits>
#include <memory>
#include <new>
#include <string>
#include <unordered_map>

namespace Lua {

namespace {

using google::protobuf::Descriptor;
using google::protobuf::DescriptorPool;
using google::protobuf::DynamicMessageFactory;
using google::protobuf::Message;

// The schemas a state has loaded and the message prototypes made from them; it lives in a
// userdata of the state and goes with it.
struct PbPool {
    DescriptorPool pool;
    DynamicMessageFactory factory {&pool}; // after the pool: its messages point into it
    std::unordered_map<std::string, const Message*> prototypes;
};

const char kPoolKey = 0;

int CollectPool(lua_State* L)
{
    static_cast<PbPool*>(lua_touserdata(L, 1))->~PbPool();
    return 0;
}

PbPool& PoolOf(lua_State* L)
{
    lua_pushlightuserdata(L, const_cast<char*>(&kPoolKey));
    lua_rawget(L, LUA_REGISTRYINDEX);
    auto* pool = static_cast<PbPool*>(lua_touserdata(L, -1));
    lua_pop(L, 1);
    if (!pool) throw LuaException("pb: module not opened in this state");
    return *pool;
}

// Schema errors in the words of the descriptor builder, first one only.
class FirstError : public DescriptorPool::ErrorCollector {
public:
    void AddError(const std::string& filename, const std::string& element, const google::protobuf::Message*,
        ErrorLocation, const std::string& message) override
    {
        if (text.empty()) text = filename + ": " + element + ": " + message;
    }
    std::string text;
};

std::string_view CheckText(lua_State* L, int index, const char* what)
{
    if (lua_type(L, index) != LUA_TSTRING) ArgError(L, index, what);
    size_t size = 0;
    const char* data = lua_tolstring(L, index, &size);
    return {data, size};
}

const Message& Prototype(lua_State* L, const char* function)
{
    std::string_view name = CheckText(L, 1, "string");
    if (!name.empty() && name.front() == '.') name.remove_prefix(1);
    PbPool& pool = PoolOf(L);
    std::string key(name);
    if (auto found = pool.prototypes.find(key); found != pool.prototypes.end()) return *found->second;
    const Descriptor* type = pool.pool.FindMessageTypeByName(key);
    if (!type) throw LuaException(std::string(function) + ": unknown type '" + key + "'");
    const Message* prototype = pool.factory.GetPrototype(type);
    pool.prototypes.emplace(std::move(key), prototype);
    return *prototype;
}

int Load(lua_State* L)
{
    std::string_view bytes = CheckText(L, 1, "string");
    google::protobuf::FileDescriptorSet set;
    if (bytes.size() > INT_MAX || !set.ParseFromArray(bytes.data(), static_cast<int>(bytes.size())))
        throw LuaException("pb.load: not a serialized file descriptor set");
    PbPool& pool = PoolOf(L);
    for (const auto& file : set.file()) {
        // A file already in the pool comes back as it is when the two are the same.
        FirstError error;
        if (!pool.pool.BuildFileCollectingErrors(file, &error))
            throw LuaException("pb.load: " + (error.text.empty() ? file.name() : error.text));
    }
    lua_pushboolean(L, 1);
    return 1;
}

int Encode(lua_State* L)
{
    const Message& prototype = Prototype(L, "pb.encode");
    if (!lua_istable(L, 2)) ArgError(L, 2, "table");
    std::unique_ptr<Message> message(prototype.New());
    try {
        Pb::FillMessage(L, 2, *message);
    } catch (const LuaException& e) {
        throw LuaException(std::string("pb.encode: ") + e.what());
    }
    std::string bytes;
    if (!message->SerializePartialToString(&bytes))
        throw LuaException("pb.encode: " + message->GetTypeName() + ": too large");
    lua_pushlstring(L, bytes.data(), bytes.size());
    return 1;
}

int Decode(lua_State* L)
{
    const Message& prototype = Prototype(L, "pb.decode");
    std::string_view bytes = CheckText(L, 2, "string");
    std::unique_ptr<Message> message(prototype.New());
    // Required fields may be missing: the scripts read what came.
    if (bytes.size() > INT_MAX || !message->ParsePartialFromArray(bytes.data(), static_cast<int>(bytes.size())))
        throw LuaException("pb.decode: " + message->GetTypeName() + ": truncated or malformed bytes");
    try {
        Pb::PushMessage(L, *message);
    } catch (const LuaException& e) {
        throw LuaException(std::string("pb.decode: ") + e.what());
    }
    return 1;
}

int OpenModule(lua_State* L)
{
    lua_pushlightuserdata(L, const_cast<char*>(&kPoolKey));
    void* memory = lua_newuserdata(L, sizeof(PbPool));
    new (memory) PbPool;
    lua_createtable(L, 0, 1);
    lua_pushcfunction(L, CollectPool);
    lua_setfield(L, -2, "__gc");
    lua_setmetatable(L, -2);
    lua_rawset(L, LUA_REGISTRYINDEX);

    const luaL_Reg functions[] = {
        {"load", Protected<Load>},
        {"encode", Protected<Encode>},
        {"decode", Protected<Decode>},
        {nullptr, nullptr},
    };
    lua_newtable(L);
    luaL_register(L, nullptr, functions);
    return 1;
}

} // namespace

void OpenPb(lua_State* L)
{
    lua_pushcfunction(L, OpenModule);
    lua_call(L, 0, 1);
    lua_getglobal(L, "package");
    lua_getfield(L, -1, "loaded");
    lua_pushvalue(L, -3);
    lua_setfield(L, -2, "pb");
    lua_pop(L, 2);
    lua_setglobal(L, "pb");
}

} // namespace Lua
