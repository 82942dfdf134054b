#pragma once
// The generated members of one callback type: its bridge (the target class whose Call and CallWithSelf
// run the script function with the callback's arguments and read its first result back), its creator,
// type test, push, and its shared no-op default. Every row of the callback type table instantiates it.

#include "Engine/ValueTypes.h"
#include "Lua/LuaArray.h"
#include "Lua/LuaBoxedValue.h"
#include "Lua/LuaDelegate.h"
#include "Lua/LuaInt64.h"
#include "Lua/LuaState.h"
#include "Lua/LuaValue.h"
#include "Lua/LuaValueTypes.h"

#include <memory>
#include <type_traits>

// The zero value of a result kind; the quaternion's is all zeros, not the identity rotation.
template <class R>
R ZeroValue()
{
    if constexpr (std::is_void_v<R>)
        return;
    else if constexpr (std::is_same_v<R, Engine::Quaternion>)
        return Engine::Quaternion(0, 0, 0, 0);
    else
        return R {};
}

template <class D, class Signature = typename D::Signature>
class DelegateBridge;

template <class D, class R, class... Args>
class DelegateBridge<D, R(Args...)> final : public Lua::LuaDelegate {
public:
    using Method = typename D::Method;
    using LuaDelegate::LuaDelegate;

    static R Call(Engine::DelegateTarget* target, const Args&... args)
    {
        return static_cast<DelegateBridge*>(target)->template Run<false>(args...);
    }
    static R CallWithSelf(Engine::DelegateTarget* target, const Args&... args)
    {
        return static_cast<DelegateBridge*>(target)->template Run<true>(args...);
    }
    static R Empty(Engine::DelegateTarget*, const Args&...) { return ZeroValue<R>(); }

    static constexpr Method kCall {&Call};
    static constexpr Method kCallWithSelf {&CallWithSelf};
    static constexpr Method kEmpty {&Empty};

    // An absent or released function gives the no-op default; otherwise one new target and one callback.
    static Engine::MulticastDelegate Create(const Lua::LuaFunction& func, const Lua::LuaTable& self, bool withSelf)
    {
        if (!func.IsAlive()) return NoOp();
        auto target = withSelf ? std::make_shared<DelegateBridge>(func, self) : std::make_shared<DelegateBridge>(func);
        const Method& method = withSelf ? kCallWithSelf : kCall;
        target->method = &method;
        return D(std::move(target), method);
    }

    // Made on first need, then the same callback for every state and caller.
    static const D& NoOp()
    {
        static const D noOp(nullptr, kEmpty);
        return noOp;
    }

    static bool Check(lua_State* L, int pos) { return Lua::IsDelegate(L, pos, Lua::DelegateClass<D>()); }
    static void Push(lua_State* L, const D& d) { Lua::PushDelegate(L, Lua::DelegateClass<D>(), d); }

private:
    template <bool WithSelf>
    R Run(const Args&... args)
    {
        if (!func.Handle()) throw Lua::LuaException(Lua::kNullReference);
        if (!func.Handle()->Core()->OnMainThread()) return HandOff<WithSelf>(args...);
        // The call runs on the coroutine that entered native code, when one did.
        Lua::CallFrame frame(func);
        if constexpr (WithSelf) frame.Push(self);
        (frame.Push(args), ...);
        // Only the first result is read; the others are dropped by the call itself.
        frame.Run(std::is_void_v<R> ? 0 : 1);
        if constexpr (!std::is_void_v<R>) return frame.template Read<R>();
    }

    // Off the main thread a call without a result runs at the state's next hand-off; one with a result
    // cannot wait for it.
    template <bool WithSelf>
    R HandOff(const Args&... args)
    {
        if constexpr (std::is_void_v<R>) {
            auto keep = std::static_pointer_cast<DelegateBridge>(shared_from_this());
            func.Handle()->Core()->Post([keep, args...] { keep->template Run<WithSelf>(args...); });
        } else {
            throw Lua::LuaException(Lua::kOffThreadResult);
        }
    }
};
