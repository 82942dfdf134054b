#include "Lua/LuaClass.h"

#include <memory>
#include <mutex>
#include <vector>
#include <new>
#include <unordered_map>

namespace Lua {

namespace {

char kObjectsKey;
char kIndexersKey;

std::mutex gTypesMutex;
std::unordered_map<std::type_index, ClassInfo*>& DynamicTypes()
{
    static std::unordered_map<std::type_index, ClassInfo*> types;
    return types;
}

// Member lookup shared by every class metatable. Methods and metamethods sit in the metatable
// itself; getters and setters in its ".get" and ".set" tables; ".base" links the base class,
// whose metatable may be filled in after the subclass's. The walk up the bases is a tail call,
// not a loop: under LuaJIT a loop inside the metamethod made a member lookup from a script's
// loop take about twice as long (bench/BindingBench).
constexpr const char* kIndexers = R"lua(
local rawget, rawset, getmetatable, error, tostring = rawget, rawset, getmetatable, error, tostring
local GET, SET, BASE = ".get", ".set", ".base"
local function find(m, self, key)
    local v = rawget(m, key)
    if v ~= nil then return v end
    local get = rawget(m, GET)
    if get ~= nil then
        local g = rawget(get, key)
        if g ~= nil then return g(self) end
    end
    local base = rawget(m, BASE)
    if base == nil then return nil end
    return find(base, self, key)
end
local function assign(m, self, key, value)
    local set = rawget(m, SET)
    if set ~= nil then
        local s = rawget(set, key)
        if s ~= nil then s(self, value) return true end
    end
    local get = rawget(m, GET)
    if get ~= nil and rawget(get, key) ~= nil then
        error("property '" .. tostring(key) .. "' is read-only", 3)
    end
    local base = rawget(m, BASE)
    if base == nil then return false end
    return assign(base, self, key, value)
end
local function index(self, key) return find(getmetatable(self), self, key) end
local function newindex(self, key, value)
    if not assign(getmetatable(self), self, key, value) then
        error("field or property '" .. tostring(key) .. "' does not exist", 2)
    end
end
local function classindex(t, key) return find(t, t, key) end
local function classnewindex(t, key, value)
    if not assign(t, t, key, value) then rawset(t, key, value) end
end
return index, newindex, classindex, classnewindex
)lua";

int BoxGc(lua_State* L)
{
    if (Box* box = ToBox(L, 1)) box->~Box();
    return 0;
}

// Pushes the four indexers of this state, compiling them on first use.
void PushIndexers(lua_State* L)
{
    lua_pushlightuserdata(L, &kIndexersKey);
    lua_rawget(L, LUA_REGISTRYINDEX);
    if (lua_isnil(L, -1)) {
        lua_pop(L, 1);
        if (luaL_loadbuffer(L, kIndexers, std::char_traits<char>::length(kIndexers), "=indexers") != 0) lua_error(L);
        lua_call(L, 0, 4);
        lua_createtable(L, 4, 0);
        lua_insert(L, -5);
        for (int i = 4; i >= 1; i--)
            lua_rawseti(L, -(i + 1), i);
        lua_pushlightuserdata(L, &kIndexersKey);
        lua_pushvalue(L, -2);
        lua_rawset(L, LUA_REGISTRYINDEX);
    }
}

} // namespace

namespace {

std::mutex gNamesMutex;
std::unordered_map<std::string, ClassInfo*>& Names()
{
    static std::unordered_map<std::string, ClassInfo*> names;
    return names;
}
std::vector<std::unique_ptr<ClassInfo>>& StandIns()
{
    static std::vector<std::unique_ptr<ClassInfo>> standIns;
    return standIns;
}

} // namespace

ClassInfo* NamedClass(const std::string& fullName)
{
    std::lock_guard lock(gNamesMutex);
    ClassInfo*& slot = Names()[fullName];
    if (!slot) {
        StandIns().push_back(std::make_unique<ClassInfo>());
        slot = StandIns().back().get();
        slot->fullName = fullName;
        size_t dot = fullName.rfind('.');
        slot->name = dot == std::string::npos ? fullName : fullName.substr(dot + 1);
    }
    return const_cast<ClassInfo*>(Canonical(slot));
}

void BindClassName(const std::string& fullName, ClassInfo* cls)
{
    std::lock_guard lock(gNamesMutex);
    cls->fullName = fullName;
    ClassInfo*& slot = Names()[fullName];
    if (slot && slot != cls) slot->alias = cls;
    slot = cls;
}

const ClassInfo* Canonical(const ClassInfo* cls)
{
    while (cls && cls->alias)
        cls = cls->alias;
    return cls;
}

void RecordDynamicType(std::type_index type, ClassInfo* info)
{
    std::lock_guard lock(gTypesMutex);
    DynamicTypes()[type] = info;
}

const ClassInfo* FindDynamicType(std::type_index type)
{
    std::lock_guard lock(gTypesMutex);
    auto it = DynamicTypes().find(type);
    return it == DynamicTypes().end() ? nullptr : it->second;
}

bool DerivesFrom(const ClassInfo* cls, const ClassInfo* base)
{
    base = Canonical(base);
    for (cls = Canonical(cls); cls; cls = Canonical(cls->base))
        if (cls == base) return true;
    return false;
}

void* Box::As(const ClassInfo* target) const
{
    void* p = ptr;
    target = Canonical(target);
    for (const ClassInfo* c = Canonical(cls); c; c = Canonical(c->base)) {
        if (c == target) return p;
        if (!c->toBase) return nullptr;
        p = c->toBase(p);
    }
    return nullptr;
}

Box* ToBox(lua_State* L, int index)
{
    if (lua_type(L, index) != LUA_TUSERDATA || lua_objlen(L, index) != sizeof(Box)) return nullptr;
    auto* box = static_cast<Box*>(lua_touserdata(L, index));
    return box->magic == Box::kMagic ? box : nullptr;
}

void PushMetatable(lua_State* L, const ClassInfo* cls)
{
    lua_pushlightuserdata(L, const_cast<ClassInfo*>(cls));
    lua_rawget(L, LUA_REGISTRYINDEX);
    if (!lua_isnil(L, -1)) return;
    lua_pop(L, 1);
    if (const ClassInfo* real = Canonical(cls); real != cls) {
        PushMetatable(L, real);
        return;
    }
    lua_newtable(L);
    PushIndexers(L);
    lua_rawgeti(L, -1, 1);
    lua_setfield(L, -3, "__index");
    lua_rawgeti(L, -1, 2);
    lua_setfield(L, -3, "__newindex");
    // The class table answers static members through a metatable of its own.
    lua_createtable(L, 0, 2);
    lua_rawgeti(L, -2, 3);
    lua_setfield(L, -2, "__index");
    lua_rawgeti(L, -2, 4);
    lua_setfield(L, -2, "__newindex");
    lua_setmetatable(L, -3);
    lua_pop(L, 1);
    lua_pushcfunction(L, BoxGc);
    lua_setfield(L, -2, "__gc");
    lua_newtable(L);
    lua_setfield(L, -2, ".get");
    lua_newtable(L);
    lua_setfield(L, -2, ".set");
    lua_pushlightuserdata(L, const_cast<ClassInfo*>(cls));
    lua_pushvalue(L, -2);
    lua_rawset(L, LUA_REGISTRYINDEX);
}

void PushBox(lua_State* L, const ClassInfo* cls, void* ptr, const void* key, std::shared_ptr<void> strong,
    std::weak_ptr<void> weak, Engine::Object* engine)
{
    lua_pushlightuserdata(L, &kObjectsKey);
    lua_rawget(L, LUA_REGISTRYINDEX);
    if (lua_isnil(L, -1)) {
        lua_pop(L, 1);
        lua_newtable(L);
        lua_createtable(L, 0, 1);
        lua_pushliteral(L, "v");
        lua_setfield(L, -2, "__mode");
        lua_setmetatable(L, -2);
        lua_pushlightuserdata(L, &kObjectsKey);
        lua_pushvalue(L, -2);
        lua_rawset(L, LUA_REGISTRYINDEX);
    }
    int cache = lua_gettop(L);
    lua_pushlightuserdata(L, const_cast<void*>(key));
    lua_rawget(L, cache);
    if (Box* box = ToBox(L, -1)) {
        // An engine object at a reused address is a new object: its old box is stale.
        bool same = engine ? (box->engine == engine && !box->weak.expired()) : box->strong == strong;
        if (same) {
            if (cls != box->cls && DerivesFrom(cls, box->cls)) {
                box->cls = cls;
                box->ptr = ptr;
                PushMetatable(L, cls);
                lua_setmetatable(L, -2);
            }
            lua_remove(L, cache);
            return;
        }
    }
    lua_pop(L, 1);
    void* memory = lua_newuserdata(L, sizeof(Box));
    auto* box = new (memory) Box();
    box->cls = cls;
    box->ptr = ptr;
    box->key = key;
    box->strong = std::move(strong);
    box->weak = std::move(weak);
    box->engine = engine;
    PushMetatable(L, cls);
    lua_setmetatable(L, -2);
    lua_pushlightuserdata(L, const_cast<void*>(key));
    lua_pushvalue(L, -2);
    lua_rawset(L, cache);
    lua_remove(L, cache);
}

void PushObjectValue(lua_State* L, ObjectValue v)
{
    if (v.engine && (v.weak.expired() || !v.engine->IsAlive()))
        lua_pushnil(L);
    else
        PushBox(L, v.cls, v.ptr, v.key, std::move(v.strong), std::move(v.weak), v.engine);
}

void ObjectArgError(lua_State* L, int index, const ClassInfo* expected)
{
    Box* box = ToBox(L, index);
    ArgError(L, index, expected->name, box ? box->cls->name : std::string(TypeName(L, index)));
}

int ToStringThunk(lua_State* L)
{
    Box* box = ToBox(L, 1);
    if (!box) {
        lua_pushliteral(L, "null!!");
        return 1;
    }
    if (box->engine) {
        if (!box->Alive())
            lua_pushliteral(L, "null");
        else
            lua_pushstring(L, box->engine->ToString().c_str());
    } else {
        lua_pushstring(L, box->cls->name.c_str());
    }
    return 1;
}

int EqualsThunk(lua_State* L)
{
    return ProtectedCall(L, [L] {
        if (lua_gettop(L) != 2)
            throw LuaException("no overload for method takes '" + std::to_string(lua_gettop(L)) + "' arguments");
        Engine::Object* a = nullptr;
        Engine::Object* b = nullptr;
        for (int i = 1; i <= 2; i++) {
            Engine::Object*& out = i == 1 ? a : b;
            if (lua_isnil(L, i)) continue;
            Box* box = ToBox(L, i);
            if (!box || !box->engine)
                throw LuaException("InvalidCastException: " + std::string(TypeName(L, i)) + " is not an engine object");
            out = box->Alive() ? box->engine : nullptr;
        }
        lua_pushboolean(L, a == b);
        return 1;
    });
}

} // namespace Lua
