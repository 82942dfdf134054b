#pragma once
// Function and table references: counted handles on a Lua value held in the state's registry.
// Every holder of one reference shares one handle; the last holder releases it, on the main
// thread at once, from another thread through the state's release queue. A handle keeps only
// the state's core, so a reference that outlives its state counts as none instead of dangling.

#include "Lua/LuaException.h"
#include "Lua/LuaStateCore.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

struct lua_State;

namespace Lua {

struct StateCore;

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

    // One frame per call in progress, so a reference can be called again from inside its own call.
    struct Frame {
        lua_State* L; // the thread the call runs on
        int base; // stack index of the message handler
        int next; // next result to read
    };
    static constexpr size_t kMaxDepth = 29;
    std::array<Frame, kMaxDepth> frames;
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

// Makes (or finds) the shared handle for the value at `index`. The value must be a function or
// a table; the stack is unchanged.
std::shared_ptr<RefHandle> MakeRefHandle(lua_State* L, int index);

class LuaFunction : public LuaBaseRef {
public:
    using LuaBaseRef::LuaBaseRef;
    static constexpr size_t kMaxDepth = RefHandle::kMaxDepth;

    // The call protocol: begin, push arguments, run, read results, end. Begin throws
    // "LuaFunction has been disposed" or "LuaFunction recursion too deep"; a failed run ends the
    // call and throws the message handler's text. After end the stack is as before begin.
    void BeginPCall() const;
    template <class T>
    void Push(const T& value) const;
    // `results` fixes how many results the call leaves (missing ones read as nil); -1 keeps them all.
    void PCall(int results = -1) const;
    template <class T>
    T CheckValue() const;
    void EndPCall() const;

    // Begin, push, run, end: results are dropped.
    template <class... Args>
    void Call(const Args&... args) const;
    // Begin, push, run, read the first result, end.
    template <class R, class... Args>
    R Invoke(const Args&... args) const;

    // The thread the call in progress runs on (between begin and end).
    lua_State* CallState() const { return Top().L; }

private:
    // Ends a failed call and throws the message handler's text.
    [[noreturn]] void Fail() const;
    RefHandle::Frame& Top() const { return handle_->frames[handle_->depth - 1]; }
};

class LuaTable : public LuaBaseRef {
public:
    using LuaBaseRef::LuaBaseRef;

    // A member function of the table, or none.
    LuaFunction GetFunction(const std::string& key) const;
};

// The call protocol is inline: every event call and callback goes through it.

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

inline void LuaFunction::BeginPCall() const
{
    if (!IsAlive()) throw LuaException(kDisposedError);
    if (handle_->depth >= kMaxDepth) throw LuaException(kRecursionError);
    StateCore& core = *handle_->Core();
    lua_State* L = CallThread(core);
    int base = lua_gettop(L) + 1;
    core.PushHandler(L);
    lua_rawgeti(L, LUA_REGISTRYINDEX, handle_->Ref());
    handle_->frames[handle_->depth++] = {L, base, base + 1};
    core.EnterCall();
}

inline void LuaFunction::PCall(int results) const
{
    RefHandle::Frame& frame = Top();
    lua_State* L = frame.L;
    int args = lua_gettop(L) - frame.base - 1;
    if (lua_pcall(L, args, results < 0 ? LUA_MULTRET : results, frame.base) != 0) Fail();
    frame.next = frame.base + 1;
}

inline void LuaFunction::EndPCall() const
{
    if (!handle_ || handle_->depth == 0) return;
    RefHandle::Frame frame = handle_->frames[--handle_->depth];
    if (handle_->L()) lua_settop(frame.L, frame.base - 1);
    StateCore& core = *handle_->Core();
    if (core.running > 1 || !core.whenIdle) {
        core.running--;
        return;
    }
    // The idle step may drop the last other holder of this handle.
    auto keep = handle_;
    keep->Core()->LeaveCall();
}

} // namespace Lua
