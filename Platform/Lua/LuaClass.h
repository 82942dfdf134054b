#pragma once
// Bound classes on the Lua side: the process-wide class book (name, base, up-cast), the handle
// of one bound object and the userdata box that holds it, the per-state object cache (one object,
// one Lua value), and the stack conversions of object parameters and results.

#include "Engine/Object.h"
#include "Lua/LuaStack.h"

#include <lua.hpp>

#include <cstdint>
#include <memory>
#include <new>
#include <string>
#include <type_traits>
#include <typeindex>
#include <utility>

namespace Lua {

struct DelegateInfo;

struct ClassInfo {
    std::string name; // the Lua name; also the name in argument errors
    std::string fullName; // module path and name
    const ClassInfo* base = nullptr;
    void* (*toBase)(void*) = nullptr; // this class's pointer to its base's
    // Engine classes: the object as an engine object (owned by its scene, destroyed reads as none).
    Engine::Object* (*toEngine)(void*) = nullptr;
    const DelegateInfo* delegate = nullptr; // callback classes: tested by exact type, combined by operators
    ClassInfo* alias = nullptr; // a stand-in's real entry, once registered
};

// Root of classes that have no bound base of their own (the language's root object class).
struct SystemObject { };

// The class of a C++ type: one entry per type for the whole process. A variable rather than a
// function-local static, so a lookup is an address with no guard to test; nothing reads it
// during static initialisation.
template <class T>
inline ClassInfo kClassOf {};

template <class T>
ClassInfo& ClassOf()
{
    return kClassOf<T>;
}

// Classes by full name ("Engine.GameObject"), process-wide. A name used (as a base) before its
// class is registered gets a stand-in entry, which the registration later points at its class.
ClassInfo* NamedClass(const std::string& fullName);
// Names a C++ type's entry `fullName`; a stand-in of that name now leads to it.
void BindClassName(const std::string& fullName, ClassInfo* cls);
// Gives a class its full name in this state: a stand-in of that name used before (as a base)
// hands over its metatable, so subclasses already linked to it find the real class.
void AdoptStandIn(lua_State* L, const std::string& fullName, ClassInfo* cls);
inline const ClassInfo* Canonical(const ClassInfo* cls)
{
    while (cls && cls->alias)
        cls = cls->alias;
    return cls;
}

// Registers the dynamic type of T so pushes through a base pointer find their own class.
void RecordDynamicType(std::type_index type, ClassInfo* info);
const ClassInfo* FindDynamicType(std::type_index type);

bool DerivesFrom(const ClassInfo* cls, const ClassInfo* base);

// One bound object: its class, its address as that class, its cache key (the most-derived
// address), and its owner: a share for plain objects, which the script side co-owns, or a weak
// handle for engine objects, which their scene owns.
class ObjectHandle {
public:
    ObjectHandle()
        : strong_()
    {
    }
    ObjectHandle(const ClassInfo* cls, void* ptr, const void* key, std::shared_ptr<void> owner)
        : cls(cls)
        , ptr(ptr)
        , key(key)
        , strong_(std::move(owner))
    {
    }
    ObjectHandle(const ClassInfo* cls, void* ptr, const void* key, std::weak_ptr<void> owner)
        : cls(cls)
        , ptr(ptr)
        , key(key)
        , engine_(true)
        , weak_(std::move(owner))
    {
    }
    ObjectHandle(const ObjectHandle& other) { CopyFrom(other); }
    ObjectHandle(ObjectHandle&& other) noexcept { MoveFrom(std::move(other)); }
    ObjectHandle& operator=(ObjectHandle other) noexcept
    {
        Clear();
        MoveFrom(std::move(other));
        return *this;
    }
    ~ObjectHandle() { Clear(); }

    // A plain object, or an engine object under its own class when it has been registered.
    template <class T>
    static ObjectHandle Of(const std::shared_ptr<T>& obj);

    bool IsEngine() const { return engine_; }
    // The object as an engine object; null for plain objects.
    Engine::Object* EngineObject() const { return engine_ ? cls->toEngine(ptr) : nullptr; }
    bool Alive() const { return !engine_ || (!weak_.expired() && EngineObject()->IsAlive()); }
    // The object as `target`, or null when it is not one.
    void* As(const ClassInfo* target) const { return cls == target ? ptr : AsBase(target); }
    // A share of the owner: none for a destroyed engine object.
    std::shared_ptr<void> Owner() const { return engine_ ? weak_.lock() : strong_; }
    // Both hold the same object's owner (a weak handle still live).
    bool SameOwner(const ObjectHandle& other) const;

    const ClassInfo* cls = nullptr;
    void* ptr = nullptr;
    const void* key = nullptr;

private:
    void* AsBase(const ClassInfo* target) const;
    void Clear() noexcept;
    void CopyFrom(const ObjectHandle& other);
    void MoveFrom(ObjectHandle&& other) noexcept;

    bool engine_ = false;
    union {
        std::shared_ptr<void> strong_;
        std::weak_ptr<void> weak_;
    };
};

// The userdata payload of a bound object. `cached` is set once the object cache holds the box,
// so a later push of the same object finds this Lua value.
struct Box {
    static constexpr uint32_t kMagic = 0x5345414c;
    uint32_t magic = kMagic;
    bool cached = false;
    ObjectHandle handle;
};

// The box at a position, or null for any other value.
inline Box* ToBox(lua_State* L, int index)
{
    // Userdata only: lua_objlen turns a number into a string in place. The size then rules out
    // other kinds of userdata.
    auto* box = static_cast<Box*>(lua_touserdata(L, index));
    return box && lua_objlen(L, index) == sizeof(Box) && box->magic == Box::kMagic ? box : nullptr;
}

// Pushes the Lua value of the object: the one the cache holds when there is one, else a new box,
// which the cache records. A destroyed engine object pushes nil.
void PushHandle(lua_State* L, ObjectHandle handle);
// Pushes a new box for an object that no Lua value can hold yet (one just made for the script).
// `cache` records it at once; otherwise the cache records it when C++ first takes a share of it.
void PushNewBox(lua_State* L, ObjectHandle handle, bool cache);
// Makes the box at `index` the object's Lua value in the cache (once).
void CacheBox(lua_State* L, int index, Box& box);

// Pushes the metatable of a class in this state, making an empty one when it is not registered yet.
void PushMetatable(lua_State* L, const ClassInfo* cls);

// "{0} expected, got {1}" for an object position.
[[noreturn]] void ObjectArgError(lua_State* L, int index, const ClassInfo* expected);
// What a type error says the value at `index` is: a bound object's class name, else its Lua type.
std::string ValueTypeName(lua_State* L, int index);

// The engine object of a T at `p`.
template <class T>
Engine::Object* EngineObjectOf(void* p)
{
    return static_cast<Engine::Object*>(static_cast<T*>(p));
}

template <class T>
ObjectHandle ObjectHandle::Of(const std::shared_ptr<T>& obj)
{
    using Plain = std::remove_cv_t<T>;
    if constexpr (std::is_base_of_v<Engine::Object, T>) {
        // An engine class reaching scripts before (or without) its registration still reads its liveness.
        static const bool joined = (ClassOf<Plain>().toEngine = &EngineObjectOf<Plain>, true);
        (void)joined;
    }
    const ClassInfo* cls = &ClassOf<Plain>();
    auto* ptr = const_cast<Plain*>(obj.get());
    void* at = ptr;
    const void* key = ptr;
    if constexpr (std::is_polymorphic_v<T>) {
        key = dynamic_cast<const void*>(obj.get());
        // The most-derived object sits at the most-derived address.
        if (const ClassInfo* dynamic = FindDynamicType(typeid(*obj)); dynamic && dynamic != cls) {
            cls = dynamic;
            at = const_cast<void*>(key);
        }
    }
    if constexpr (std::is_base_of_v<Engine::Object, T>)
        return ObjectHandle(cls, at, key, std::weak_ptr<void>(std::const_pointer_cast<Plain>(obj)));
    else
        return ObjectHandle(cls, at, key, std::shared_ptr<void>(std::const_pointer_cast<Plain>(obj)));
}

template <class T>
void PushObject(lua_State* L, const std::shared_ptr<T>& obj)
{
    if (!obj)
        lua_pushnil(L);
    else
        PushHandle(L, ObjectHandle::Of(obj));
}

// Objects that C++ can reach from a plain pointer alone, so may push again without a share.
template <class T>
constexpr bool kSharesFromThis = requires(T& t)
{
    t.weak_from_this();
};

// Pushes an object made for the script by `New`.
template <class T>
void PushNewObject(lua_State* L, std::shared_ptr<T> obj)
{
    PushNewBox(L, ObjectHandle::Of(obj), kSharesFromThis<T>);
}

// The box at a position that holds a T, and the object as a T: a null box for nil; the argument
// error for anything else.
template <class T>
std::pair<Box*, T*> CheckBox(lua_State* L, int index)
{
    Box* box = ToBox(L, index);
    if (!box) {
        if (lua_isnoneornil(L, index)) return {nullptr, nullptr};
        ObjectArgError(L, index, &ClassOf<T>());
    }
    void* p = box->handle.As(&ClassOf<T>());
    if (!p) ObjectArgError(L, index, &ClassOf<T>());
    return {box, static_cast<T*>(p)};
}

// A share of the object in the box at `index`, as a T at `p`: C++ now holds it, so the cache
// records the box.
template <class T>
std::shared_ptr<T> ShareOf(lua_State* L, int index, Box& box, T* p)
{
    if (!box.cached) CacheBox(L, index, box);
    return std::shared_ptr<T>(box.handle.Owner(), p);
}

// The object at a position: none for nil and for a destroyed engine object.
template <class T>
std::shared_ptr<T> CheckObject(lua_State* L, int index)
{
    auto [box, p] = CheckBox<T>(L, index);
    if (!box || !box->handle.Alive()) return nullptr;
    return ShareOf(L, index, *box, p);
}

template <class T>
bool IsObject(lua_State* L, int index)
{
    if (lua_isnil(L, index)) return true;
    Box* box = ToBox(L, index);
    return box && box->handle.As(&ClassOf<T>());
}

// The object at a position without taking a share: the caller keeps the stack value.
template <class T>
T* ToObjectPointer(lua_State* L, int index)
{
    auto [box, p] = CheckBox<T>(L, index);
    return box && box->handle.Alive() ? p : nullptr;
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
        static_assert(kSharesFromThis<T>, "plain objects are pushed as shared pointers");
        if (!v)
            lua_pushnil(L);
        else if constexpr (std::is_base_of_v<Engine::Object, T>)
            PushObject(L, std::static_pointer_cast<T>(v->shared_from_this()));
        else
            PushObject(L, v->shared_from_this());
    }
    static bool Is(lua_State* L, int i) { return IsObject<T>(L, i); }
    static T* Check(lua_State* L, int i) { return ToObjectPointer<T>(L, i); }
};

// The text form of a value for `__tostring`: the object's own text, "null!!" for anything else.
int ToStringThunk(lua_State* L);
// Engine-object equality for `__eq`: a destroyed object equals none.
int EqualsThunk(lua_State* L);

} // namespace Lua
