#include "Lua/LuaDelegate.h"

#include "Lua/LuaException.h"
#include "Lua/LuaState.h"

namespace Lua {

bool LuaDelegate::Equals(const Engine::DelegateTarget& other) const
{
    const auto* o = dynamic_cast<const LuaDelegate*>(&other);
    return o && func.GetReference() > 0 && func == o->func && self == o->self;
}

void LuaDelegate::Dispose()
{
    method = nullptr;
    if (func.UseCount() <= 1) func.Dispose();
    func.Reset();
    if (self.UseCount() <= 1) self.Dispose();
    self.Reset();
}

void NotRegistered(const Engine::DelegateType& type)
{
    std::string text = kNotRegistered;
    text.replace(text.find("{0}"), 3, type.name);
    throw LuaException(text);
}

Engine::MulticastDelegate MakeDelegate(DelegateCreate creator, const Engine::DelegateType& type,
    const LuaFunction& func, const LuaTable& self, bool withSelf)
{
    if (!func.IsAlive()) return creator(LuaFunction(), LuaTable(), withSelf);
    auto& targets = func.Handle()->Core()->delegates;
    StateCore::DelegateKey key {reinterpret_cast<uintptr_t>(&type), reinterpret_cast<uintptr_t>(func.Handle().get()),
        withSelf ? reinterpret_cast<uintptr_t>(self.Handle().get()) : 0, withSelf};
    auto it = targets.find(key);
    if (it != targets.end()) {
        if (auto target = it->second.lock(); target && target->method)
            return Engine::MulticastDelegate(type, target, target->method);
        targets.erase(it);
    }
    Engine::MulticastDelegate made = creator(func, self, withSelf);
    if (!made.Entries().empty())
        if (auto target = std::dynamic_pointer_cast<LuaDelegate>(made.Entries().front().target)) targets[key] = target;
    return made;
}

ClassInfo& DelegateClass(ClassInfo& cls, const Engine::DelegateType& type)
{
    if (!cls.isDelegate) {
        cls.name = type.name;
        cls.fullName = type.name;
        cls.base = NamedClass("System.MulticastDelegate");
        cls.isDelegate = true;
    }
    return cls;
}

bool IsDelegate(lua_State* L, int index, const ClassInfo& cls)
{
    if (lua_isnil(L, index)) return true;
    Box* box = ToBox(L, index);
    return box && Canonical(box->cls) == &cls;
}

void PushDelegate(lua_State* L, const ClassInfo& cls, const Engine::MulticastDelegate& d)
{
    const auto& shared = d.Shared();
    if (!shared) {
        lua_pushnil(L);
        return;
    }
    auto* invocation = const_cast<Engine::MulticastDelegate::Invocation*>(shared.get());
    PushBox(L, &cls, invocation, invocation, std::const_pointer_cast<Engine::MulticastDelegate::Invocation>(shared), {},
        nullptr);
}

} // namespace Lua
