#include "Lua/Pb/LuaPb.h"

#include "Lua/LuaException.h"
#include "Lua/LuaStack.h"
#include "Lua/Pb/PbCodec.h"

#include <google/protobuf/descriptor.h>
#include <google/protobuf/descriptor.pb.h>

#include <climits>
#include <memory>
#include <new>
#include <string>
#include <unordered_map>

namespace Lua {

namespace {

using google::protobuf::Descriptor;
using google::protobuf::DescriptorPool;

// The schemas a state has loaded and what the codec worked out from them; it lives in a
// userdata of the state and goes with it.
struct PbPool {
    DescriptorPool pool;
    Pb::Schema schema; // points into the pool
    std::string scratch; // encode's output buffer, kept at its size
};

// The module's functions share two upvalues: the pool's userdata, and a table from type names as
// scripts wrote them to their type infos, so a call finds both without a registry lookup.
constexpr int kPoolUpvalue = 1;
constexpr int kTypesUpvalue = 2;
// The third: decoded tables (weak keys) to the bytes of their unknown fields.
constexpr int kUnknownUpvalue = 3;

int CollectPool(lua_State* L)
{
    static_cast<PbPool*>(lua_touserdata(L, 1))->~PbPool();
    return 0;
}

PbPool& PoolOf(lua_State* L)
{
    return *static_cast<PbPool*>(lua_touserdata(L, lua_upvalueindex(kPoolUpvalue)));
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

const Pb::TypeInfo& TypeOf(lua_State* L, const char* function)
{
    // Only names are keys of the cache, so a hit needs no check of the argument.
    lua_pushvalue(L, 1);
    lua_rawget(L, lua_upvalueindex(kTypesUpvalue));
    const auto* known = static_cast<const Pb::TypeInfo*>(lua_touserdata(L, -1));
    lua_pop(L, 1);
    if (known) return *known;
    lua_pushvalue(L, lua_upvalueindex(kTypesUpvalue));
    std::string_view name = CheckText(L, 1, "string");
    if (!name.empty() && name.front() == '.') name.remove_prefix(1);
    PbPool& pool = PoolOf(L);
    const Descriptor* type = pool.pool.FindMessageTypeByName(std::string(name));
    if (!type) throw LuaException(std::string(function) + ": unknown type '" + std::string(name) + "'");
    const Pb::TypeInfo& info = pool.schema.Of(L, type);
    lua_pushvalue(L, 1);
    lua_pushlightuserdata(L, const_cast<Pb::TypeInfo*>(&info));
    lua_rawset(L, -3);
    lua_pop(L, 1);
    return info;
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

// The codec's errors name the field; the function's name goes in front.
template <class F>
void Prefixed(const char* function, F&& body)
{
    try {
        body();
    } catch (const LuaException& e) {
        throw LuaException(std::string(function) + ": " + e.what());
    }
}

int Encode(lua_State* L)
{
    const Pb::TypeInfo& type = TypeOf(L, "pb.encode");
    if (!lua_istable(L, 2)) ArgError(L, 2, "table");
    PbPool& pool = PoolOf(L);
    size_t size = 0;
    Prefixed("pb.encode",
        [&] { size = Pb::Encode(L, 2, pool.schema, type, pool.scratch, lua_upvalueindex(kUnknownUpvalue)); });
    lua_pushlstring(L, pool.scratch.data(), size);
    return 1;
}

int Decode(lua_State* L)
{
    const Pb::TypeInfo& type = TypeOf(L, "pb.decode");
    std::string_view bytes = CheckText(L, 2, "string");
    PbPool& pool = PoolOf(L);
    Prefixed("pb.decode", [&] {
        Pb::Decode(L, bytes.data(), bytes.data() + bytes.size(), pool.schema, type, lua_upvalueindex(kUnknownUpvalue));
    });
    return 1;
}

int OpenModule(lua_State* L)
{
    lua_newtable(L);
    void* memory = lua_newuserdata(L, sizeof(PbPool));
    new (memory) PbPool;
    lua_createtable(L, 0, 1);
    lua_pushcfunction(L, CollectPool);
    lua_setfield(L, -2, "__gc");
    lua_setmetatable(L, -2);
    lua_newtable(L);
    lua_newtable(L);
    lua_createtable(L, 0, 1);
    lua_pushliteral(L, "k");
    lua_setfield(L, -2, "__mode");
    lua_setmetatable(L, -2);

    const luaL_Reg functions[] = {
        {"load", Protected<Load>},
        {"encode", Protected<Encode>},
        {"decode", Protected<Decode>},
        {nullptr, nullptr},
    };
    luaL_openlib(L, nullptr, functions, 3);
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
