#pragma once
// Function and table references: counted handles on a Lua value held in the state's registry.
// Every holder of one reference shares one handle; the last holder releases it, on the main
// thread at once, from another thread through the state's release queue. A handle keeps only
// the state's core, so a reference that outlives its state counts as none instead of dangling.

#include "Lua/LuaException.h"
#include "Lua/LuaStateCore.h"

#include <memory>
#include <string>
#include <vector>

struct lua_State;

namespace Lua {

struct StateCore;
class CallFrame;

class RefHandle {
public:
    RefHandle(std::shared_ptr<StateCore> core, int ref, const void* key);
    ~RefHandle();
    RefHandle(const RefHandle&) = delete;
    RefHandle& operator=(const RefHandle&) = delete;

    // Frees the registry reference now; every holder sees none from here on. Main thread.
    void Release();
    bool IsAlive() const { return ref_ > 0 && core_->L != nullptr; }
    int Ref() const { return ref_; }
    lua_State* L() const { return core_->L; }
    const std::shared_ptr<StateCore>& Core() const { return core_; }

    // The calls of this reference in progress, innermost first (each call's frame links the one
    // it was begun inside), so a reference can be called again from inside its own call.
    static constexpr size_t kMaxDepth = 29;
    CallFrame* top = nullptr;
    size_t depth = 0;

private:
    std::shared_ptr<StateCore> core_;
    int ref_;
    const void* key_;
};

class LuaBaseRef {
public:
    LuaBaseRef() = default;
    explicit LuaBaseRef(std::shared_ptr<RefHandle> handle)
        : handle_(std::move(handle))
    {
    }

    // A reference that is absent, released, or whose state is gone counts as none.
    bool IsAlive() const { return handle_ && handle_->IsAlive(); }
    explicit operator bool() const { return IsAlive(); }
    int GetReference() const { return handle_ ? handle_->Ref() : 0; }
    lua_State* GetLuaState() const { return handle_ ? handle_->L() : nullptr; }
    const std::shared_ptr<RefHandle>& Handle() const { return handle_; }
    long UseCount() const { return handle_.use_count(); }

    // Releases the registry reference for every holder (main thread).
    void Dispose();
    // Drops this holder's use only.
    void Reset() { handle_.reset(); }

    // Pushes the referenced value, or nil for none.
    void Push(lua_State* L) const;

    // Same handle, or equal positive registry numbers.
    friend bool operator==(const LuaBaseRef& a, const LuaBaseRef& b);

protected:
    std::shared_ptr<RefHandle> handle_;
};

// Makes (or finds) the shared handle for the value at `index`. The value must be a function, a
// table or an object's box; the stack is unchanged.
std::shared_ptr<RefHandle> MakeRefHandle(lua_State* L, int index);

class LuaFunction : public LuaBaseRef {
public:
    using LuaBaseRef::LuaBaseRef;
    static constexpr size_t kMaxDepth = RefHandle::kMaxDepth;

    // Begin, push, run, end (Lua/LuaCallFrame.h): results are dropped.
    template <class... Args>
    void Call(const Args&... args) const;
    // Begin, push, run, read the first result, end.
    template <class R, class... Args>
    R Invoke(const Args&... args) const;
};

class LuaTable : public LuaBaseRef {
public:
    using LuaBaseRef::LuaBaseRef;

    // A member function of the table, or none.
    LuaFunction GetFunction(const std::string& key) const;
};

// An object's Lua value held in the registry: an argument list pushed every frame pushes it with
// one registry read instead of an object-cache lookup. Its box still reads a destroyed object as
// none, and the reference counts as none once its state is gone.
class LuaObjectRef : public LuaBaseRef {
public:
    using LuaBaseRef::LuaBaseRef;
};

// The running coroutine when one of this state entered native code, else the main thread.
inline lua_State* CallThread(const StateCore& core)
{
    lua_State* current = CurrentThread::L;
    if (!current || current == core.L) return core.L;
    lua_pushvalue(current, LUA_REGISTRYINDEX);
    bool same = lua_topointer(current, -1) == core.registry;
    lua_pop(current, 1);
    return same ? current : core.L;
}

} // namespace Lua
