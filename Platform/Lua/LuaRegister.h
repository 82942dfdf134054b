/*
 * Turns types and member pointers given as template arguments into plain Lua C functions, chosen
 * at compile time, and hands them to AddMember or AddAccessor. BeginClass comes first: it fills in
 * the type's ClassInfo, then opens the entry that the members join.
 */
#pragma once
// The declarative side of registration: what a binding class's Register writes, one line per
// member, e.g. `L.Function<&ZQByteArray::WriteInt>("WriteInt")`.

#include "Lua/LuaDelegate.h"
#include "Lua/LuaState.h"
#include "Lua/LuaThunk.h"

#include <type_traits>

namespace Lua {

template <class T, class Base>
void LuaState::BeginClass(const char* name)
{
    ClassInfo& cls = ClassOf<T>();
    AdoptStandIn(QualifiedName(name), &cls);
    cls.name = name;
    cls.engineObject = std::is_base_of_v<Engine::Object, T>;
    ClassInfo& base = ClassOf<Base>();
    // The void* must be read as T* before the cast, because a base that does not sit at offset
    // zero needs its address adjusted. A Base that T does not derive from, or T itself, gets no
    // converter.
    if constexpr (std::is_base_of_v<Base, T> && !std::is_same_v<Base, T>)
        cls.toBase = [](void* p) -> void* { return static_cast<Base*>(static_cast<T*>(p)); };
    cls.base = &base;
    if constexpr (std::is_polymorphic_v<T>) RecordDynamicType(typeid(T), &cls);
    BeginEntry("class", name, &cls, &base);
}

template <auto... F>
void LuaState::Function(const char* name)
{
    // The folds over F unpack a pack of exactly one; two or more functions share one overload
    // thunk.
    if constexpr (sizeof...(F) == 1 && (kIsStrictly<std::remove_cv_t<decltype(F)>> && ...))
        AddMember("function", name, StrictThunkOf((F, ...)), nullptr);
    else if constexpr (sizeof...(F) == 1)
        AddMember("function", name, (MethodThunk<F>, ...), nullptr);
    else
        AddMember("function", name, OverloadThunk<F...>, nullptr);
}

template <class... Sigs>
void LuaState::Constructor()
{
    AddMember("ctor", "New", ConstructorThunk<Sigs...>, nullptr);
}

template <auto M>
void LuaState::Var(const char* name)
{
    AddAccessor(name, GetterThunk<M>, SetterThunk<M>);
}

template <auto M>
void LuaState::ReadOnly(const char* name)
{
    AddAccessor(name, GetterThunk<M>, nullptr);
}

template <auto Get, auto Set>
void LuaState::Property(const char* name)
{
    AddAccessor(name, GetterThunk<Get>, SetterThunk<Set>);
}

} // namespace Lua
