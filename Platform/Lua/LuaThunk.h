#pragma once
// Native functions generated from member pointers: one per bound member, each converting its
// arguments straight from the stack with the conversions of its declared types.

#include "Lua/LuaClass.h"
#include "Lua/LuaStack.h"

#include <lua.hpp>

#include <memory>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>

namespace Lua {

template <class T>
using Decay = std::remove_cv_t<std::remove_reference_t<T>>;

template <class F>
struct FunctionTraits;

template <class R, class... A>
struct FunctionTraits<R (*)(A...)> {
    using Result = R;
    using Class = void;
    using Args = std::tuple<A...>;
    static constexpr bool member = false;
    static constexpr int arity = sizeof...(A);
};
template <class R, class... A>
struct FunctionTraits<R (*)(A...) noexcept> : FunctionTraits<R (*)(A...)> {
};

template <class R, class C, class... A>
struct FunctionTraits<R (C::*)(A...)> {
    using Result = R;
    using Class = C;
    using Args = std::tuple<A...>;
    static constexpr bool member = true;
    static constexpr int arity = sizeof...(A);
};
template <class R, class C, class... A>
struct FunctionTraits<R (C::*)(A...) const> : FunctionTraits<R (C::*)(A...)> {
};
template <class R, class C, class... A>
struct FunctionTraits<R (C::*)(A...) noexcept> : FunctionTraits<R (C::*)(A...)> {
};
template <class R, class C, class... A>
struct FunctionTraits<R (C::*)(A...) const noexcept> : FunctionTraits<R (C::*)(A...)> {
};

template <class P>
struct MemberClass;
template <class C, class V>
struct MemberClass<V C::*> {
    using type = C;
    using value = V;
};

// Picks one overload of a function by its signature: Pick<void(int)>(&T::F), or for a member
// function Pick<void(int)>(&T::F) with T deduced.
template <class Sig>
constexpr Sig* Pick(Sig* f)
{
    return f;
}
template <class Sig, class C>
constexpr Sig C::*Pick(Sig C::*f)
{
    return f;
}

// Values a script passes: the count a form takes (self included).
template <auto F>
constexpr int kValueCount = FunctionTraits<decltype(F)>::arity + (FunctionTraits<decltype(F)>::member ? 1 : 0);

// The name the native function was registered under ("Class.member"), kept as its upvalue.
inline std::string BoundName(lua_State* L)
{
    const char* name = lua_tostring(L, lua_upvalueindex(1));
    return name ? name : "?";
}

// The message followed by the calling script's traceback.
std::string WithTraceback(lua_State* L, const std::string& message);
// "no overload for method takes '{0}' arguments".
[[noreturn]] void CountError(int given);
// The prefix and the member's name, with the calling script's traceback.
[[noreturn]] void InvalidArguments(lua_State* L, const char* prefix, const std::string& name);
// "attempt to index {0} on a nil value", {0} the accessor's name.
[[noreturn]] void NilAccess(lua_State* L);

// Self of an instance method: none and destroyed objects give the null-reference error.
template <class C>
C* CheckSelf(lua_State* L, int index)
{
    Box* box = ToBox(L, index);
    if (!box) {
        if (lua_isnoneornil(L, index)) throw LuaException(kNullReference);
        ObjectArgError(L, index, &ClassOf<C>());
    }
    void* p = box->handle.As(&ClassOf<C>());
    if (!p) ObjectArgError(L, index, &ClassOf<C>());
    if (!box->handle.Alive()) throw LuaException(kNullReference);
    return static_cast<C*>(p);
}

// The object a form made for trailing defaults is called on: read with the self check.
template <class C>
struct Self {
    C* ptr;
};

template <class C>
struct Stack<Self<C>> {
    static bool Is(lua_State*, int) { return true; }
    static Self<C> Check(lua_State* L, int i) { return {CheckSelf<C>(L, i)}; }
};

// A form of F that takes all but its last parameters and passes `D...` for them.
template <auto F, auto... D>
struct Defaulted {
    using Tr = FunctionTraits<decltype(F)>;
    using Args = typename Tr::Args;
    using R = typename Tr::Result;
    static_assert(sizeof...(D) <= Tr::arity);

    template <class Seq>
    struct Impl;
    template <size_t... I>
    struct Impl<std::index_sequence<I...>> {
        static R Member(Self<typename Tr::Class> self, std::tuple_element_t<I, Args>... args)
        {
            return (self.ptr->*F)(std::forward<std::tuple_element_t<I, Args>>(args)..., D...);
        }
        static R Static(std::tuple_element_t<I, Args>... args)
        {
            return F(std::forward<std::tuple_element_t<I, Args>>(args)..., D...);
        }
    };
    using Lead = Impl<std::make_index_sequence<Tr::arity - sizeof...(D)>>;

    static constexpr auto Form()
    {
        if constexpr (Tr::member)
            return &Lead::Member;
        else
            return &Lead::Static;
    }
};

template <auto F, auto... D>
constexpr auto Default = Defaulted<F, D...>::Form();

template <class R>
int PushResult(lua_State* L, R&& value)
{
    Push(L, value);
    return 1;
}

// The arguments of one call. Braced initialisation of an aggregate reads them left to right, each
// straight into its slot: no argument is moved or copied on its way to the call.
template <size_t I, class T>
struct ArgSlot {
    T value;
};
template <class Seq, class... T>
struct ArgPack;
template <size_t... I, class... T>
struct ArgPack<std::index_sequence<I...>, T...> : ArgSlot<I, T>... {
};

template <size_t I, class T>
T&& Take(ArgSlot<I, T>& slot)
{
    return std::move(slot.value);
}

template <auto F, size_t... I>
int InvokeWith(lua_State* L, std::index_sequence<I...>)
{
    using Tr = FunctionTraits<decltype(F)>;
    using Args = typename Tr::Args;
    constexpr int first = Tr::member ? 2 : 1;
    if constexpr (Tr::member) {
        auto* self = CheckSelf<typename Tr::Class>(L, 1);
        [[maybe_unused]] ArgPack<std::index_sequence<I...>, Decay<std::tuple_element_t<I, Args>>...> args {
            {Check<Decay<std::tuple_element_t<I, Args>>>(L, first + static_cast<int>(I))}...};
        if constexpr (std::is_void_v<typename Tr::Result>) {
            (self->*F)(Take<I>(args)...);
            return 0;
        } else {
            return PushResult(L, (self->*F)(Take<I>(args)...));
        }
    } else {
        [[maybe_unused]] ArgPack<std::index_sequence<I...>, Decay<std::tuple_element_t<I, Args>>...> args {
            {Check<Decay<std::tuple_element_t<I, Args>>>(L, first + static_cast<int>(I))}...};
        if constexpr (std::is_void_v<typename Tr::Result>) {
            F(Take<I>(args)...);
            return 0;
        } else {
            return PushResult(L, F(Take<I>(args)...));
        }
    }
}

template <auto F>
int Invoke(lua_State* L)
{
    return InvokeWith<F>(L, std::make_index_sequence<FunctionTraits<decltype(F)>::arity>());
}

// Tests the parameters of a form without raising (overload choice).
template <auto F, size_t... I>
bool TestWith([[maybe_unused]] lua_State* L, std::index_sequence<I...>)
{
    using Tr = FunctionTraits<decltype(F)>;
    using Args = typename Tr::Args;
    constexpr int first = Tr::member ? 2 : 1;
    return (StackOf<std::tuple_element_t<I, Args>>::Is(L, first + static_cast<int>(I)) && ...);
}

template <auto F>
bool Test(lua_State* L)
{
    return TestWith<F>(L, std::make_index_sequence<FunctionTraits<decltype(F)>::arity>());
}

template <auto F>
int MethodThunk(lua_State* L)
{
    return ProtectedCall(L, [L] {
        int given = lua_gettop(L);
        if (given != kValueCount<F>) CountError(given);
        return Invoke<F>(L);
    });
}

// Chooses among forms by count, then (where counts coincide) by type in declaration order;
// `NoForm` prefixes the error when none fits.
template <const char* NoForm, auto... F>
int ChooseFormThunk(lua_State* L)
{
    return ProtectedCall(L, [L] {
        int given = lua_gettop(L);
        int forms = ((kValueCount<F> == given ? 1 : 0) + ...);
        int result = -1;
        if (forms == 1) {
            // The only form of this count reads its values with the checking conversions.
            (void)((kValueCount<F> == given ? (result = Invoke<F>(L), true) : false) || ...);
        } else if (forms > 1) {
            (void)((kValueCount<F> == given && Test<F>(L) ? (result = Invoke<F>(L), true) : false) || ...);
        }
        if (result < 0) InvalidArguments(L, NoForm, BoundName(L));
        return result;
    });
}

template <auto... F>
int OverloadThunk(lua_State* L)
{
    return ChooseFormThunk<kMethodForms, F...>(L);
}

// An overload set chosen by type tests even where a count has one form, with texts accepted
// only as strings: for operations whose forms are told apart by their argument types alone.
template <auto... F>
struct Strictly {
};

template <class T>
constexpr bool kIsStrictly = false;
template <auto... F>
constexpr bool kIsStrictly<Strictly<F...>> = true;

template <class T>
bool IsStrictArg(lua_State* L, int i)
{
    if constexpr (std::is_same_v<Decay<T>, std::string>)
        return lua_type(L, i) == LUA_TSTRING;
    else
        return StackOf<T>::Is(L, i);
}

template <auto F, size_t... I>
bool TestStrictWith([[maybe_unused]] lua_State* L, std::index_sequence<I...>)
{
    using Tr = FunctionTraits<decltype(F)>;
    constexpr int first = Tr::member ? 2 : 1;
    return (IsStrictArg<std::tuple_element_t<I, typename Tr::Args>>(L, first + static_cast<int>(I)) && ...);
}

template <auto... F>
int StrictOverloadThunk(lua_State* L)
{
    return ProtectedCall(L, [L] {
        int given = lua_gettop(L);
        int result = -1;
        (void)((kValueCount<F> == given &&
                           TestStrictWith<F>(L, std::make_index_sequence<FunctionTraits<decltype(F)>::arity>())
                       ? (result = Invoke<F>(L), true)
                       : false) ||
            ...);
        if (result < 0) InvalidArguments(L, kMethodForms, BoundName(L));
        return result;
    });
}

template <auto... F>
constexpr lua_CFunction StrictThunkOf(Strictly<F...>)
{
    return StrictOverloadThunk<F...>;
}

template <class Sig>
struct Ctor;

// An object `New` made: no Lua value can hold it yet, so it skips the cache lookup.
template <class T>
struct NewObject {
    std::shared_ptr<T> obj;
};

template <class T>
struct Stack<NewObject<T>> {
    static void Push(lua_State* L, const NewObject<T>& v) { PushNewObject(L, v.obj); }
};

template <class T, class... A>
struct Ctor<T(A...)> {
    static constexpr int arity = sizeof...(A);
    static NewObject<T> Make(A... args) { return {std::make_shared<T>(std::move(args)...)}; }
};

template <class... Sigs>
int ConstructorThunk(lua_State* L)
{
    return ChooseFormThunk<kCtorForms, &Ctor<Sigs>::Make...>(L);
}

// Self of an instance accessor: none and destroyed objects give "attempt to index ... on a nil value".
template <class C>
C* AccessorSelf(lua_State* L)
{
    Box* box = ToBox(L, 1);
    if (!box) {
        if (lua_isnoneornil(L, 1)) NilAccess(L);
        ObjectArgError(L, 1, &ClassOf<C>());
    }
    if (!box->handle.Alive()) NilAccess(L);
    void* p = box->handle.As(&ClassOf<C>());
    if (!p) ObjectArgError(L, 1, &ClassOf<C>());
    return static_cast<C*>(p);
}

template <auto M>
int GetterThunk(lua_State* L)
{
    return ProtectedCall(L, [L] {
        using P = decltype(M);
        if constexpr (std::is_member_object_pointer_v<P>) {
            using C = typename MemberClass<P>::type;
            return PushResult(L, AccessorSelf<C>(L)->*M);
        } else if constexpr (std::is_member_function_pointer_v<P>) {
            using C = typename FunctionTraits<P>::Class;
            return PushResult(L, (AccessorSelf<C>(L)->*M)());
        } else if constexpr (std::is_pointer_v<P> && !std::is_function_v<std::remove_pointer_t<P>>) {
            return PushResult(L, *M);
        } else if constexpr (FunctionTraits<P>::arity == 1) {
            // A free function taking the object: an instance getter.
            using C = std::remove_pointer_t<Decay<std::tuple_element_t<0, typename FunctionTraits<P>::Args>>>;
            return PushResult(L, M(AccessorSelf<C>(L)));
        } else {
            return PushResult(L, M());
        }
    });
}

template <auto M>
int SetterThunk(lua_State* L)
{
    return ProtectedCall(L, [L] {
        using P = decltype(M);
        if constexpr (std::is_member_object_pointer_v<P>) {
            using C = typename MemberClass<P>::type;
            using V = typename MemberClass<P>::value;
            C* self = AccessorSelf<C>(L);
            self->*M = Check<V>(L, 2);
        } else if constexpr (std::is_member_function_pointer_v<P>) {
            using Tr = FunctionTraits<P>;
            using V = Decay<std::tuple_element_t<0, typename Tr::Args>>;
            auto* self = AccessorSelf<typename Tr::Class>(L);
            (self->*M)(Check<V>(L, 2));
        } else if constexpr (std::is_pointer_v<P> && !std::is_function_v<std::remove_pointer_t<P>>) {
            *M = Check<Decay<decltype(*M)>>(L, 2);
        } else if constexpr (FunctionTraits<P>::arity == 2) {
            using Args = typename FunctionTraits<P>::Args;
            using C = std::remove_pointer_t<Decay<std::tuple_element_t<0, Args>>>;
            C* self = AccessorSelf<C>(L);
            M(self, Check<Decay<std::tuple_element_t<1, Args>>>(L, 2));
        } else {
            using V = Decay<std::tuple_element_t<0, typename FunctionTraits<P>::Args>>;
            M(Check<V>(L, 2));
        }
        return 0;
    });
}

} // namespace Lua
