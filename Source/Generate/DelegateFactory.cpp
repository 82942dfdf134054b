#include "Source/Generate/DelegateFactory.h"

#include "Source/Generate/DelegateBridge.h"
#include "Source/Generate/DelegateTable.h"

namespace {

template <class D>
using Bridge = DelegateBridge<D>;

template <class... Rows>
void RegisterRows(DelegateRows<Rows...>)
{
    (DelegateFactory::dict.insert_or_assign(&Rows::Type::Type(), &Bridge<typename Rows::Type>::Create), ...);
    ((Lua::DelegateHooks<typename Rows::Type>::create = &Bridge<typename Rows::Type>::Create), ...);
    ((Lua::DelegateHooks<typename Rows::Type>::check = &Bridge<typename Rows::Type>::Check), ...);
    ((Lua::DelegateHooks<typename Rows::Type>::push = &Bridge<typename Rows::Type>::Push), ...);
}

} // namespace

void DelegateFactory::Init()
{
    Register();
}

void DelegateFactory::Register()
{
    dict.clear();
    RegisterRows(DelegateTable {});
}

Engine::MulticastDelegate DelegateFactory::CreateDelegate(const Engine::DelegateType& t, const Lua::LuaFunction& func)
{
    auto it = dict.find(&t);
    if (it == dict.end()) Lua::NotRegistered(t);
    return Lua::MakeDelegate(it->second, t, func, Lua::LuaTable(), false);
}

Engine::MulticastDelegate DelegateFactory::CreateDelegate(
    const Engine::DelegateType& t, const Lua::LuaFunction& func, const Lua::LuaTable& self)
{
    auto it = dict.find(&t);
    if (it == dict.end()) Lua::NotRegistered(t);
    return Lua::MakeDelegate(it->second, t, func, self, true);
}

Engine::MulticastDelegate DelegateFactory::RemoveDelegate(
    const Engine::MulticastDelegate& obj, const Lua::LuaFunction& func)
{
    return Lua::RemoveDelegate(obj, func);
}

Engine::MulticastDelegate DelegateFactory::RemoveDelegate(
    const Engine::MulticastDelegate& obj, const Engine::MulticastDelegate& dg)
{
    return Lua::RemoveDelegate(obj, dg);
}
