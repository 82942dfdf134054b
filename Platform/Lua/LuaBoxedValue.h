#pragma once
// Engine value structures that scripts only hand back and forth: a copy boxed as a userdata of its
// class. A type takes part by naming itself in `kBoxedValueName`.

#include "Engine/BoneWeight.h"
#include "Engine/CombineInstance.h"
#include "Engine/ContactPairs.h"
#include "Engine/EventSystems/RaycastResult.h"
#include "Engine/PhysicsScene.h"
#include "Engine/Scene.h"
#include "Engine/ValueTypes.h"
#include "Lua/LuaClass.h"

#include <memory>

namespace Lua {

// Inline, specialisations too: an explicit specialisation is not inline by itself, and a
// header's copy in every file would then clash at link time.
template <class T>
inline constexpr const char* kBoxedValueName = nullptr;
template <>
inline constexpr const char* kBoxedValueName<Engine::Scene> = "Engine.Scene";
template <>
inline constexpr const char* kBoxedValueName<Engine::EventSystems::RaycastResult> = "Engine.EventSystems.RaycastResult";
template <>
inline constexpr const char* kBoxedValueName<Engine::PhysicsScene> = "Engine.PhysicsScene";
template <>
inline constexpr const char* kBoxedValueName<Engine::ModifiableContactPairArray> = "Engine.ModifiableContactPairArray";
template <>
inline constexpr const char* kBoxedValueName<Engine::ContactPairHeaderArray> = "Engine.ContactPairHeaderArray";
template <>
inline constexpr const char* kBoxedValueName<Engine::Matrix4x4> = "Engine.Matrix4x4";
template <>
inline constexpr const char* kBoxedValueName<Engine::BoneWeight> = "Engine.BoneWeight";
template <>
inline constexpr const char* kBoxedValueName<Engine::CombineInstance> = "Engine.CombineInstance";

template <class T>
struct Stack<T, std::enable_if_t<kBoxedValueName<T> != nullptr>> {
    static ClassInfo& Class()
    {
        ClassInfo& cls = ClassOf<T>();
        if (cls.name.empty()) cls.name = kBoxedValueName<T>;
        return cls;
    }
    static void Push(lua_State* L, const T& v)
    {
        // A fresh copy: no Lua value holds it yet.
        auto copy = std::make_shared<T>(v);
        PushNewBox(L, ObjectHandle(&Class(), copy.get(), copy.get(), std::shared_ptr<void>(copy)), false);
    }
    static bool Is(lua_State* L, int i)
    {
        Box* box = ToBox(L, i);
        return box && box->handle.As(&Class());
    }
    static T Check(lua_State* L, int i)
    {
        Box* box = ToBox(L, i);
        void* p = box ? box->handle.As(&Class()) : nullptr;
        if (!p) ObjectArgError(L, i, &Class());
        return *static_cast<T*>(p);
    }
};

} // namespace Lua
