#pragma once
// Turns script functions, optionally bound to a self table, into typed callbacks of the registered
// callback types, and takes such callbacks out of combined callbacks again. Register installs, for
// every row of the callback type table, its creator in `dict` and its hooks in the binding runtime.

#include "Engine/Delegate.h"
#include "Lua/LuaDelegate.h"
#include "Lua/LuaRef.h"

#include <type_traits>
#include <unordered_map>

class DelegateFactory {
public:
    using DelegateCreate = Lua::DelegateCreate;

    // The creator of every registered type; filled by Register.
    static inline std::unordered_map<const Engine::DelegateType*, DelegateCreate> dict;

    // Run by the bind step of every new state, before any script.
    static void Init();
    static void Register();

    // A callback of type `t` over `func` (none gives the type's no-op default); throws
    // "Delegate {0} not register" for a type that is not in the table.
    static Engine::MulticastDelegate CreateDelegate(const Engine::DelegateType& t, const Lua::LuaFunction& func);
    // The same, calling the function with `self` first.
    static Engine::MulticastDelegate CreateDelegate(
        const Engine::DelegateType& t, const Lua::LuaFunction& func, const Lua::LuaTable& self);

    // `obj` without its first entry made from `func`, whatever its self table.
    static Engine::MulticastDelegate RemoveDelegate(const Engine::MulticastDelegate& obj, const Lua::LuaFunction& func);
    // `obj` without its first entry equal to `dg` (for script-made callbacks: same function and self).
    static Engine::MulticastDelegate RemoveDelegate(
        const Engine::MulticastDelegate& obj, const Engine::MulticastDelegate& dg);

    template <class D>
    requires(!std::is_same_v<D, Engine::MulticastDelegate>) static D
        RemoveDelegate(const D& obj, const Lua::LuaFunction& func)
    {
        return D::Cast(RemoveDelegate(static_cast<const Engine::MulticastDelegate&>(obj), func));
    }
    template <class D>
    requires(!std::is_same_v<D, Engine::MulticastDelegate>) static D RemoveDelegate(const D& obj, const D& dg)
    {
        return D::Cast(RemoveDelegate(
            static_cast<const Engine::MulticastDelegate&>(obj), static_cast<const Engine::MulticastDelegate&>(dg)));
    }
};
