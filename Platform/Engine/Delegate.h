#pragma once
// The language's delegate: a typed multicast callback that engine, library and system code hold and
// invoke. Its invocation list of (target, operation) entries is immutable and shared by copies, so a
// delegate value behaves as a reference; combining and removing make new lists.

#include <algorithm>
#include <cstddef>
#include <memory>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <vector>

namespace Engine {

constexpr const char* kNullDelegate = "object reference is null";
constexpr const char* kDelegateTypeMismatch = "Delegates must be of the same type.";

// A callback type's full name as a template argument: each name makes its own type, so callback types
// of one shape stay distinct.
template <size_t N>
struct DelegateName {
    char text[N] {};
    constexpr DelegateName(const char (&name)[N]) { std::copy_n(name, N, text); }
};

// A callback type at run time: one object per type, with its printed name.
struct DelegateType {
    const char* name;
};

// What an entry calls into. Two entries are one callback for removal when they share the operation
// and their targets are equal.
class DelegateTarget {
public:
    virtual ~DelegateTarget() = default;
    virtual bool Equals(const DelegateTarget& other) const { return this == &other; }
};

// A delegate of any callback type: the invocation list without the signature.
class MulticastDelegate {
public:
    struct Entry {
        std::shared_ptr<DelegateTarget> target; // null for operations that need none
        const void* method; // the typed operation, owned by the delegate's type
        bool operator==(const Entry& other) const;
    };
    struct Invocation {
        const DelegateType* type;
        std::vector<Entry> entries;
    };

    MulticastDelegate() = default;
    // One entry; `method` must be an operation of `type`.
    MulticastDelegate(const DelegateType& type, std::shared_ptr<DelegateTarget> target, const void* method);
    explicit MulticastDelegate(std::shared_ptr<const Invocation> invocation)
        : invocation_(std::move(invocation))
    {
    }

    bool IsNone() const { return !invocation_; }
    explicit operator bool() const { return invocation_ != nullptr; }
    // None for none.
    const DelegateType* GetType() const { return invocation_ ? invocation_->type : nullptr; }
    const std::vector<Entry>& Entries() const;
    const std::shared_ptr<const Invocation>& Shared() const { return invocation_; }

    // a's entries, then b's.
    static MulticastDelegate Combine(const MulticastDelegate& a, const MulticastDelegate& b);
    // `a` without the first run of entries equal to b's; `a` itself when there is none.
    static MulticastDelegate Remove(const MulticastDelegate& a, const MulticastDelegate& b);
    // Without the entry at `index`; none once no entry is left.
    MulticastDelegate RemoveAt(size_t index) const;

    // Same type and equal entries, in order.
    friend bool operator==(const MulticastDelegate& a, const MulticastDelegate& b);

protected:
    std::shared_ptr<const Invocation> invocation_;
};

template <DelegateName Name, class Signature>
class Delegate;

template <DelegateName Name, class R, class... Args>
class Delegate<Name, R(Args...)> : public MulticastDelegate {
public:
    using Signature = R(Args...);
    using Result = R;
    // An operation of this type: what an entry runs on its target.
    struct Method {
        R (*call)(DelegateTarget* target, const Args&... args);
    };

    static const DelegateType& Type()
    {
        static const DelegateType type {Name.text};
        return type;
    }

    Delegate() = default;
    Delegate(std::shared_ptr<DelegateTarget> target, const Method& method)
        : MulticastDelegate(Type(), std::move(target), &method)
    {
    }
    // A C++ callable as its own target: this delegate and its copies remove it.
    template <class F>
    requires(std::is_invocable_r_v<R, F&, Args...> && !std::is_base_of_v<MulticastDelegate, std::decay_t<F>>)
        Delegate(F callable)
        : Delegate(std::make_shared<Callable<std::decay_t<F>>>(std::move(callable)), Callable<std::decay_t<F>>::kMethod)
    {
    }

    // A delegate of this type seen as any type; none stays none.
    static Delegate Cast(const MulticastDelegate& any)
    {
        if (any.GetType() && any.GetType() != &Type()) throw std::invalid_argument(kDelegateTypeMismatch);
        return Delegate(any);
    }

    // Every entry in order; the result is the last entry's.
    R operator()(const Args&... args) const
    {
        if (!invocation_) throw std::runtime_error(kNullDelegate);
        const auto& entries = invocation_->entries;
        for (size_t i = 0; i + 1 < entries.size(); i++)
            Run(entries[i], args...);
        return Run(entries.back(), args...);
    }

    Delegate operator+(const Delegate& other) const { return Delegate(Combine(*this, other)); }
    Delegate operator-(const Delegate& other) const { return Delegate(Remove(*this, other)); }
    Delegate& operator+=(const Delegate& other) { return *this = *this + other; }
    Delegate& operator-=(const Delegate& other) { return *this = *this - other; }

private:
    explicit Delegate(const MulticastDelegate& any)
        : MulticastDelegate(any)
    {
    }

    static R Run(const Entry& entry, const Args&... args)
    {
        return static_cast<const Method*>(entry.method)->call(entry.target.get(), args...);
    }

    template <class F>
    struct Callable final : DelegateTarget {
        explicit Callable(F f)
            : fn(std::move(f))
        {
        }
        static R Call(DelegateTarget* target, const Args&... args)
        {
            return static_cast<Callable*>(target)->fn(args...);
        }
        static constexpr Method kMethod {&Call};
        F fn;
    };
};

} // namespace Engine
