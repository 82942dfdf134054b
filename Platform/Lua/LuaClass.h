#pragma once
// Bound classes on the Lua side: the process-wide class book (name, base, up-cast), the
// userdata box that carries an object, the per-state object cache (one object, one Lua value),
// and the stack conversions of object parameters and results.

#include "Engine/Object.h"
#include "Lua/LuaStack.h"

#include <lua.hpp>

#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <utility>

namespace Lua {

// The language's null-reference message, for a method called on none.
constexpr const char* kNullReference = "object reference is null";

struct ClassInfo {
    std::string name; // the Lua name; also the name in argument errors
    std::string fullName; // module path and name
    const ClassInfo* base = nullptr;
    void* (*toBase)(void*) = nullptr; // this class's pointer to its base's
    bool engineObject = false; // owned by its scene: held weakly, destroyed reads as none
    bool isDelegate = false; // callbacks are tested by exact type
    ClassInfo* alias = nullptr; // a stand-in's real entry, once registered
};

// Root of classes that have no bound base of their own (the language's root object class).
struct SystemObject { };

// The class of a C++ type: one entry per type for the whole process.
template <class T>
ClassInfo& ClassOf()
{
    static ClassInfo info;
    return info;
}

// Classes by full name ("Engine.GameObject"), process-wide. A name used (as a base) before its
// class is registered gets a stand-in entry, which the registration later points at its class.
ClassInfo* NamedClass(const std::string& fullName);
// Names a C++ type's entry `fullName`; a stand-in of that name now leads to it.
void BindClassName(const std::string& fullName, ClassInfo* cls);
const ClassInfo* Canonical(const ClassInfo* cls);

// Registers the dynamic type of T so pushes through a base pointer find their own class.
void RecordDynamicType(std::type_index type, ClassInfo* info);
const ClassInfo* FindDynamicType(std::type_index type);

bool DerivesFrom(const ClassInfo* cls, const ClassInfo* base);

// The userdata payload of a bound object.
struct Box {
    static constexpr uint64_t kMagic = 0x5345415348454c4cull;
    uint64_t magic = kMagic;
    const ClassInfo* cls = nullptr;
    void* ptr = nullptr; // the object as `cls`
    const void* key = nullptr; // the object's most-derived address: its object-cache key
    std::shared_ptr<void> strong; // plain objects: the script side owns a share
    std::weak_ptr<void> weak; // engine objects: the scene owns them
    Engine::Object* engine = nullptr;

    bool Alive() const { return !engine || (!weak.expired() && engine->IsAlive()); }
    // The object as `target`, or null when it is not one.
    void* As(const ClassInfo* target) const;
    std::shared_ptr<void> Owner() const { return engine ? weak.lock() : strong; }
};

// The box at a position, or null for any other value.
Box* ToBox(lua_State* L, int index);

// Pushes a box for the object (reusing the cached Lua value) with its class's metatable.
void PushBox(lua_State* L, const ClassInfo* cls, void* ptr, const void* key, std::shared_ptr<void> strong,
    std::weak_ptr<void> weak, Engine::Object* engine);

// Pushes the metatable of a class in this state, making an empty one when it is not registered yet.
void PushMetatable(lua_State* L, const ClassInfo* cls);

// "{0} expected, got {1}" for an object position.
[[noreturn]] void ObjectArgError(lua_State* L, int index, const ClassInfo* expected);

// A bound object as a box holds it, so it pushes as the same Lua value.
struct ObjectValue {
    const ClassInfo* cls = nullptr;
    void* ptr = nullptr;
    const void* key = nullptr;
    std::shared_ptr<void> strong;
    std::weak_ptr<void> weak;
    Engine::Object* engine = nullptr;
};

template <class T>
ObjectValue ObjectOf(const std::shared_ptr<T>& obj)
{
    ObjectValue v;
    v.cls = &ClassOf<T>();
    v.ptr = const_cast<std::remove_cv_t<T>*>(obj.get());
    v.key = v.ptr;
    if constexpr (std::is_polymorphic_v<T>) {
        v.key = dynamic_cast<const void*>(obj.get());
        // The most-derived object sits at the most-derived address.
        if (const ClassInfo* dynamic = FindDynamicType(typeid(*obj)); dynamic && dynamic != v.cls) {
            v.cls = dynamic;
            v.ptr = const_cast<void*>(v.key);
        }
    }
    if constexpr (std::is_base_of_v<Engine::Object, T>) {
        v.engine = const_cast<std::remove_cv_t<T>*>(obj.get());
        v.weak = obj;
    } else {
        v.strong = std::const_pointer_cast<std::remove_cv_t<T>>(obj);
    }
    return v;
}

// Pushes the object, or nil for none and for a destroyed engine object.
void PushObjectValue(lua_State* L, ObjectValue v);

template <class T>
void PushObject(lua_State* L, const std::shared_ptr<T>& obj)
{
    if (!obj)
        lua_pushnil(L);
    else
        PushObjectValue(L, ObjectOf(obj));
}

// The box and object at a position as a T: a null box for nil; the argument error for anything
// else that is not a T.
template <class T>
std::pair<Box*, T*> CheckBox(lua_State* L, int index)
{
    int type = lua_type(L, index);
    if (type == LUA_TNIL || type == LUA_TNONE) return {nullptr, nullptr};
    Box* box = ToBox(L, index);
    if (!box) ObjectArgError(L, index, &ClassOf<T>());
    void* p = box->As(&ClassOf<T>());
    if (!p) ObjectArgError(L, index, &ClassOf<T>());
    return {box, static_cast<T*>(p)};
}

// The object at a position: none for nil and for a destroyed engine object.
template <class T>
std::shared_ptr<T> CheckObject(lua_State* L, int index)
{
    auto [box, p] = CheckBox<T>(L, index);
    if (!box || !box->Alive()) return nullptr;
    return std::shared_ptr<T>(box->Owner(), p);
}

template <class T>
bool IsObject(lua_State* L, int index)
{
    int type = lua_type(L, index);
    if (type == LUA_TNIL) return true;
    Box* box = ToBox(L, index);
    return box && box->As(&ClassOf<T>());
}

// The object at a position without taking a share: the caller keeps the stack value.
template <class T>
T* ToObjectPointer(lua_State* L, int index)
{
    auto [box, p] = CheckBox<T>(L, index);
    return box && box->Alive() ? p : nullptr;
}

template <class T>
struct Stack<std::shared_ptr<T>> {
    static void Push(lua_State* L, const std::shared_ptr<T>& v) { PushObject(L, v); }
    static bool Is(lua_State* L, int i) { return IsObject<T>(L, i); }
    static std::shared_ptr<T> Check(lua_State* L, int i) { return CheckObject<T>(L, i); }
};

template <class T>
struct Stack<std::weak_ptr<T>> {
    static void Push(lua_State* L, const std::weak_ptr<T>& v) { PushObject(L, v.lock()); }
    static bool Is(lua_State* L, int i) { return IsObject<T>(L, i); }
    static std::weak_ptr<T> Check(lua_State* L, int i) { return CheckObject<T>(L, i); }
};

template <class T>
struct Stack<T*, std::enable_if_t<std::is_class_v<T>>> {
    static void Push(lua_State* L, T* v)
    {
        if constexpr (std::is_base_of_v<Engine::Object, T>) {
            if (!v)
                lua_pushnil(L);
            else
                PushObject(L, std::static_pointer_cast<T>(v->shared_from_this()));
        } else {
            static_assert(
                std::is_base_of_v<std::enable_shared_from_this<T>, T>, "plain objects are pushed as shared pointers");
            if (!v)
                lua_pushnil(L);
            else
                PushObject(L, v->shared_from_this());
        }
    }
    static bool Is(lua_State* L, int i) { return IsObject<T>(L, i); }
    static T* Check(lua_State* L, int i) { return ToObjectPointer<T>(L, i); }
};

// The text form of a value for `__tostring`: the object's own text, "null!!" for anything else.
int ToStringThunk(lua_State* L);
// Engine-object equality for `__eq`: a destroyed object equals none.
int EqualsThunk(lua_State* L);

} // namespace Lua
