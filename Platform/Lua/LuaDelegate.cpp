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
    throw LuaException(FormatText(kNotRegistered, {type.name}));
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

ClassInfo& DelegateClass(ClassInfo& cls, const DelegateInfo& info)
{
    if (!cls.delegate) {
        cls.name = info.type->name;
        cls.fullName = info.type->name;
        cls.base = NamedClass("System.MulticastDelegate");
        cls.delegate = &info;
    }
    return cls;
}

Engine::MulticastDelegate DelegateOf(const Box& box)
{
    return Engine::MulticastDelegate(
        std::static_pointer_cast<const Engine::MulticastDelegate::Invocation>(box.handle.Owner()));
}

bool IsDelegate(lua_State* L, int index, const ClassInfo& cls)
{
    if (lua_isnil(L, index)) return true;
    Box* box = ToBox(L, index);
    return box && Canonical(box->handle.cls) == &cls;
}

void PushDelegate(lua_State* L, const ClassInfo& cls, const Engine::MulticastDelegate& d)
{
    const auto& shared = d.Shared();
    if (!shared) {
        lua_pushnil(L);
        return;
    }
    auto invocation = std::const_pointer_cast<Engine::MulticastDelegate::Invocation>(shared);
    void* ptr = invocation.get();
    PushHandle(L, ObjectHandle(&cls, ptr, ptr, std::shared_ptr<void>(std::move(invocation))));
}

namespace {

const LuaDelegate* LuaTarget(const Engine::MulticastDelegate::Entry& entry)
{
    return dynamic_cast<const LuaDelegate*>(entry.target.get());
}

// The callback class of the value at `index`, or null when it is not a callback.
const ClassInfo* CallbackClass(lua_State* L, int index)
{
    Box* box = ToBox(L, index);
    const ClassInfo* cls = box ? Canonical(box->handle.cls) : nullptr;
    return cls && cls->delegate ? cls : nullptr;
}

// The operand at `index` as a callback of class `cls`: none for nil, a function made into one
// through the type's creator, or a callback of the same type.
Engine::MulticastDelegate Operand(lua_State* L, int index, const ClassInfo& cls)
{
    switch (lua_type(L, index)) {
    case LUA_TNIL:
        return {};
    case LUA_TFUNCTION: {
        const DelegateInfo& info = *cls.delegate;
        if (!*info.create) NotRegistered(*info.type);
        return MakeDelegate(*info.create, *info.type, LuaFunction(MakeRefHandle(L, index)), LuaTable(), false);
    }
    default:
        break;
    }
    const ClassInfo* other = CallbackClass(L, index);
    if (!other) ObjectArgError(L, index, &cls);
    if (other != &cls) throw LuaException(Engine::kDelegateTypeMismatch);
    return DelegateOf(*ToBox(L, index));
}

// a + b: a's entries, then b's; either side may be a function or nil.
int AddThunk(lua_State* L)
{
    return ProtectedCall(L, [L] {
        int at = CallbackClass(L, 1) ? 1 : 2;
        const ClassInfo& cls = *CallbackClass(L, at);
        Engine::MulticastDelegate a = at == 1 ? DelegateOf(*ToBox(L, 1)) : Operand(L, 1, cls);
        Engine::MulticastDelegate b = at == 2 ? DelegateOf(*ToBox(L, 2)) : Operand(L, 2, cls);
        PushDelegate(L, cls, Engine::MulticastDelegate::Combine(a, b));
        return 1;
    });
}

// a - b: a without b (a function, by the function alone, or a callback); nil once nothing is left.
int SubThunk(lua_State* L)
{
    return ProtectedCall(L, [L] {
        const ClassInfo* cls = CallbackClass(L, 1);
        if (!cls) {
            if (!lua_isnil(L, 1)) ObjectArgError(L, 1, CallbackClass(L, 2));
            lua_pushnil(L);
            return 1;
        }
        Engine::MulticastDelegate obj = DelegateOf(*ToBox(L, 1));
        if (lua_isfunction(L, 2))
            PushDelegate(L, *cls, RemoveDelegate(obj, LuaFunction(MakeRefHandle(L, 2))));
        else
            PushDelegate(L, *cls, RemoveDelegate(obj, Operand(L, 2, *cls)));
        return 1;
    });
}

} // namespace

void InstallDelegateOperators(lua_State* L)
{
    lua_pushcfunction(L, AddThunk);
    lua_setfield(L, -2, "__add");
    lua_pushcfunction(L, SubThunk);
    lua_setfield(L, -2, "__sub");
}

Engine::MulticastDelegate RemoveDelegate(const Engine::MulticastDelegate& obj, const LuaFunction& func)
{
    // The removed target keeps its references until it is gone itself, so nothing is released here.
    const auto& entries = obj.Entries();
    for (size_t i = 0; i < entries.size(); i++) {
        const LuaDelegate* target = LuaTarget(entries[i]);
        if (target && func.Handle() && target->func == func) return obj.RemoveAt(i);
    }
    return obj;
}

Engine::MulticastDelegate RemoveDelegate(const Engine::MulticastDelegate& obj, const Engine::MulticastDelegate& dg)
{
    if (dg.Entries().empty()) return obj;
    const LuaDelegate* removed = LuaTarget(dg.Entries().front());
    if (!removed) return Engine::MulticastDelegate::Remove(obj, dg);
    const auto& entries = obj.Entries();
    for (size_t i = 0; i < entries.size(); i++) {
        if (entries[i].target && entries[i].target->Equals(*removed)) return obj.RemoveAt(i);
    }
    return obj;
}

} // namespace Lua
