#include "Lua/LuaClass.h"

#include "Lua/LuaDelegate.h"
#include "Lua/LuaThunk.h"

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
-- The setter of a member on the class or a base: false for a member with a getter only.
local function setter(m, key)
    local set = rawget(m, SET)
    if set ~= nil then
        local s = rawget(set, key)
        if s ~= nil then return s end
    end
    local get = rawget(m, GET)
    if get ~= nil and rawget(get, key) ~= nil then return false end
    local base = rawget(m, BASE)
    if base == nil then return nil end
    return setter(base, key)
end
local function index(self, key) return find(getmetatable(self), self, key) end
-- The setter is tail-called, so a script's loop of assignments stays on one trace.
local function newindex(self, key, value)
    local s = setter(getmetatable(self), key)
    if s then return s(self, value) end
    if s == false then error("property '" .. tostring(key) .. "' is read-only", 2) end
    error("field or property '" .. tostring(key) .. "' does not exist", 2)
end
local function classindex(t, key) return find(t, t, key) end
local function classnewindex(t, key, value)
    local s = setter(t, key)
    if s then return s(t, value) end
    if s == false then error("property '" .. tostring(key) .. "' is read-only", 2) end
    rawset(t, key, value)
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

// Pushes the state's object cache: a weak-valued table from an object's key to its box.
void PushCache(lua_State* L)
{
    lua_pushlightuserdata(L, &kObjectsKey);
    lua_rawget(L, LUA_REGISTRYINDEX);
    if (!lua_isnil(L, -1)) return;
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

// Pushes the cached Lua value of the object and returns true, or pushes nothing.
bool PushCached(lua_State* L, const ObjectHandle& handle)
{
    PushCache(L);
    lua_pushlightuserdata(L, const_cast<void*>(handle.key));
    lua_rawget(L, -2);
    Box* box = ToBox(L, -1);
    // An engine object at a reused address is a new object: its old box is stale.
    if (!box || !box->handle.SameOwner(handle)) {
        lua_pop(L, 2);
        return false;
    }
    if (handle.cls != box->handle.cls && DerivesFrom(handle.cls, box->handle.cls)) {
        box->handle.cls = handle.cls;
        box->handle.ptr = handle.ptr;
        PushMetatable(L, handle.cls);
        lua_setmetatable(L, -2);
    }
    lua_remove(L, -2);
    return true;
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
        // A class known by name only has no object of its own: the address of a subclass's
        // object, cast to the nearest base with a C++ type below it, passes through unchanged.
        slot->toBase = [](void* p) { return p; };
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

void AdoptStandIn(lua_State* L, const std::string& fullName, ClassInfo* cls)
{
    ClassInfo* previous = NamedClass(fullName);
    BindClassName(fullName, cls);
    if (previous == cls) return;
    lua_pushlightuserdata(L, previous);
    lua_rawget(L, LUA_REGISTRYINDEX);
    lua_pushlightuserdata(L, cls);
    lua_rawget(L, LUA_REGISTRYINDEX);
    bool standInHasTable = lua_istable(L, -2);
    bool classHasTable = lua_istable(L, -1);
    lua_pop(L, 1);
    if (standInHasTable && !classHasTable) {
        lua_pushlightuserdata(L, cls);
        lua_insert(L, -2);
        lua_rawset(L, LUA_REGISTRYINDEX);
    } else if (standInHasTable) {
        // Both were used as bases already: the stand-in's subclasses reach the class through it.
        PushMetatable(L, cls);
        lua_setfield(L, -2, ".base");
        lua_pop(L, 1);
    } else {
        lua_pop(L, 1);
    }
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

void* ObjectHandle::AsBase(const ClassInfo* target) const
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

bool ObjectHandle::SameOwner(const ObjectHandle& other) const
{
    if (engine_ != other.engine_) return false;
    if (engine_) return !weak_.expired() && !weak_.owner_before(other.weak_) && !other.weak_.owner_before(weak_);
    return !strong_.owner_before(other.strong_) && !other.strong_.owner_before(strong_);
}

void ObjectHandle::Clear() noexcept
{
    if (engine_)
        weak_.~weak_ptr();
    else
        strong_.~shared_ptr();
}

void ObjectHandle::CopyFrom(const ObjectHandle& other)
{
    cls = other.cls;
    ptr = other.ptr;
    key = other.key;
    engine_ = other.engine_;
    if (engine_)
        new (&weak_) std::weak_ptr<void>(other.weak_);
    else
        new (&strong_) std::shared_ptr<void>(other.strong_);
}

void ObjectHandle::MoveFrom(ObjectHandle&& other) noexcept
{
    cls = other.cls;
    ptr = other.ptr;
    key = other.key;
    engine_ = other.engine_;
    if (engine_)
        new (&weak_) std::weak_ptr<void>(std::move(other.weak_));
    else
        new (&strong_) std::shared_ptr<void>(std::move(other.strong_));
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
    if (cls->delegate) InstallDelegateOperators(L);
    lua_pushlightuserdata(L, const_cast<ClassInfo*>(cls));
    lua_pushvalue(L, -2);
    lua_rawset(L, LUA_REGISTRYINDEX);
}

void PushNewBox(lua_State* L, ObjectHandle handle, bool cache)
{
    const ClassInfo* cls = handle.cls;
    auto* box = new (lua_newuserdata(L, sizeof(Box))) Box();
    box->handle = std::move(handle);
    PushMetatable(L, cls);
    lua_setmetatable(L, -2);
    if (cache) CacheBox(L, -1, *box);
}

void CacheBox(lua_State* L, int index, Box& box)
{
    index = AbsIndex(L, index);
    PushCache(L);
    lua_pushlightuserdata(L, const_cast<void*>(box.handle.key));
    lua_pushvalue(L, index);
    lua_rawset(L, -3);
    lua_pop(L, 1);
    box.cached = true;
}

void PushHandle(lua_State* L, ObjectHandle handle)
{
    if (!handle.Alive()) {
        lua_pushnil(L);
        return;
    }
    if (!PushCached(L, handle)) PushNewBox(L, std::move(handle), true);
}

std::string ValueTypeName(lua_State* L, int index)
{
    Box* box = ToBox(L, index);
    return box ? Canonical(box->handle.cls)->name : std::string(TypeName(L, index));
}

void ObjectArgError(lua_State* L, int index, const ClassInfo* expected)
{
    ArgError(L, index, Canonical(expected)->name, ValueTypeName(L, index));
}

// Beside the boxes, so a box passed for an address is named by its class.
void* Stack<void*>::Check(lua_State* L, int i)
{
    int t = lua_type(L, i);
    if (t == LUA_TNIL || t == LUA_TNONE) return nullptr;
    if (t != LUA_TLIGHTUSERDATA) ArgError(L, i, "light userdata", ValueTypeName(L, i));
    return lua_touserdata(L, i);
}

int ToStringThunk(lua_State* L)
{
    Box* box = ToBox(L, 1);
    if (!box) {
        lua_pushliteral(L, "null!!");
        return 1;
    }
    const ObjectHandle& h = box->handle;
    if (h.IsEngine()) {
        if (!h.Alive())
            lua_pushliteral(L, "null");
        else
            lua_pushstring(L, h.EngineObject()->ToString().c_str());
    } else {
        lua_pushstring(L, Canonical(h.cls)->name.c_str());
    }
    return 1;
}

int EqualsThunk(lua_State* L)
{
    return ProtectedCall(L, [L] {
        if (lua_gettop(L) != 2) CountError(lua_gettop(L));
        Engine::Object* a = nullptr;
        Engine::Object* b = nullptr;
        for (int i = 1; i <= 2; i++) {
            Engine::Object*& out = i == 1 ? a : b;
            if (lua_isnil(L, i)) continue;
            Box* box = ToBox(L, i);
            if (!box || !box->handle.IsEngine())
                throw LuaException("InvalidCastException: " + std::string(TypeName(L, i)) + " is not an engine object");
            out = box->handle.Alive() ? box->handle.EngineObject() : nullptr;
        }
        lua_pushboolean(L, a == b);
        return 1;
    });
}

} // namespace Lua
