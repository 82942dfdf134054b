#pragma once
// Callbacks made from script functions. A `LuaDelegate` is the target such a callback invokes: the
// function, the self table passed first by calls made with one, and the operation the callback was bound
// to. Each callback type has hooks (creation, type test, push) that the delegate factory installs, through
// which `Stack<T>` turns a script function into a callback of type T and a callback into a Lua value.

#include "Engine/Delegate.h"
#include "Lua/LuaClass.h"
#include "Lua/LuaRef.h"
#include "Lua/LuaStack.h"

#include <memory>
#include <string>
#include <type_traits>

namespace Lua {

class LuaDelegate : public Engine::DelegateTarget, public std::enable_shared_from_this<LuaDelegate> {
public:
    explicit LuaDelegate(LuaFunction function)
        : func(std::move(function))
    {
    }
    LuaDelegate(LuaFunction function, LuaTable selfTable)
        : func(std::move(function))
        , self(std::move(selfTable))
    {
    }

    // Both functions equal and present, both self tables equal (two nones are equal).
    bool Equals(const Engine::DelegateTarget& other) const override;
    // Clears the operation and drops the references, releasing each one no one else holds.
    void Dispose();

    LuaFunction func;
    LuaTable self; // none for callbacks made without a self table
    const void* method = nullptr; // the operation the creator bound: the type's Call or CallWithSelf
};

// A creator of one callback type: (function, self table, whether calls pass the self table first).
using DelegateCreate = Engine::MulticastDelegate (*)(const LuaFunction& func, const LuaTable& self, bool withSelf);

// What the class of a callback type knows of it: the type, and its creation hook, through which the
// `+` operator turns a function into a callback of the type.
struct DelegateInfo {
    const Engine::DelegateType* type;
    const DelegateCreate* create;
};

// The per-type hooks; empty until the delegate factory registers the type.
template <class D>
struct DelegateHooks {
    static inline DelegateCreate create = nullptr;
    static inline bool (*check)(lua_State* L, int pos) = nullptr;
    static inline void (*push)(lua_State* L, const D& d) = nullptr;
};

[[noreturn]] void NotRegistered(const Engine::DelegateType& type);

// Creation shared by every type: none gives the creator's no-op default; a function already made into a
// callback of this type (with this self table, in this form) gives a callback over its live target;
// otherwise the creator makes a target, which the function's state records.
Engine::MulticastDelegate MakeDelegate(DelegateCreate creator, const Engine::DelegateType& type,
    const LuaFunction& func, const LuaTable& self, bool withSelf);

// The class of a callback type: named after the type, tested by exact type, combined by `+` and `-`.
ClassInfo& DelegateClass(ClassInfo& cls, const DelegateInfo& info);
template <class D>
ClassInfo& DelegateClass()
{
    static const DelegateInfo info {&D::Type(), &DelegateHooks<D>::create};
    return DelegateClass(ClassOf<D>(), info);
}

// `obj` without its first entry made from `func`, whatever its self table.
Engine::MulticastDelegate RemoveDelegate(const Engine::MulticastDelegate& obj, const LuaFunction& func);
// `obj` without its first entry equal to `dg` (for script-made callbacks: same function and self).
Engine::MulticastDelegate RemoveDelegate(const Engine::MulticastDelegate& obj, const Engine::MulticastDelegate& dg);

// Sets `__add` and `__sub` in the callback class metatable on top of the stack.
void InstallDelegateOperators(lua_State* L);

// The callback a box of a callback class holds.
Engine::MulticastDelegate DelegateOf(const Box& box);

// nil, or a callback of exactly this class.
bool IsDelegate(lua_State* L, int index, const ClassInfo& cls);
// A callback as a userdata of its class; nil for none.
void PushDelegate(lua_State* L, const ClassInfo& cls, const Engine::MulticastDelegate& d);

template <class D>
D CreateTyped(const LuaFunction& func, const LuaTable& self, bool withSelf)
{
    DelegateCreate create = DelegateHooks<D>::create;
    if (!create) NotRegistered(D::Type());
    return D::Cast(MakeDelegate(create, D::Type(), func, self, withSelf));
}

template <class D>
struct Stack<D, std::enable_if_t<std::is_base_of_v<Engine::MulticastDelegate, D>>> {
    static void Push(lua_State* L, const D& d)
    {
        auto push = DelegateHooks<D>::push;
        if (!push) NotRegistered(D::Type());
        push(L, d);
    }
    // Overload choice: a plain function does not select a callback parameter.
    static bool Is(lua_State* L, int i)
    {
        auto check = DelegateHooks<D>::check;
        return check && check(L, i);
    }
    // A parameter: nil gives none, a script function becomes a callback of this type.
    static D Check(lua_State* L, int i)
    {
        int t = lua_type(L, i);
        if (t == LUA_TNIL || t == LUA_TNONE) return D();
        if (t == LUA_TFUNCTION) return CreateTyped<D>(LuaFunction(MakeRefHandle(L, i)), LuaTable(), false);
        Box* box = ToBox(L, i);
        ClassInfo& cls = DelegateClass<D>();
        if (!box || Canonical(box->handle.cls) != &cls) ObjectArgError(L, i, &cls);
        return D::Cast(DelegateOf(*box));
    }
};

} // namespace Lua
