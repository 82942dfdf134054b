#pragma once
// One protected call of a function reference, from begin to end: making the frame begins the
// call (the message handler and the function go on the stack), `Push` adds arguments, `Run` calls,
// `Read` takes the results in order, and the frame's end sets the stack back to where it was
// before the begin, whatever leaves the call early (a push, the call or a read that throws).

#include "Lua/LuaException.h"
#include "Lua/LuaRef.h"
#include "Lua/LuaStack.h"
#include "Lua/LuaStateCore.h"

#include <lua.hpp>

#include <string>

namespace Lua {

class CallFrame {
public:
    // Throws "LuaFunction has been disposed" or "LuaFunction recursion too deep", and then
    // nothing is pushed.
    explicit CallFrame(const LuaFunction& func)
    {
        RefHandle* handle = func.Handle().get();
        if (!handle || !handle->IsAlive()) throw LuaException(kDisposedError);
        if (handle->depth >= RefHandle::kMaxDepth) throw LuaException(kRecursionError);
        StateCore& core = *handle->Core();
        lua_State* L = CallThread(core);
        if (!lua_checkstack(L, kSlots)) throw LuaException("stack overflow");
        // A call from outside every other call starts without an earlier failure's record.
        if (core.running == 0) core.lastError.clear();
        base_ = lua_gettop(L) + 1;
        core.PushHandler(L);
        lua_rawgeti(L, LUA_REGISTRYINDEX, handle->Ref());
        L_ = L;
        core_ = &core;
        next_ = base_ + 1;
        handle_ = handle;
        outer_ = handle->top;
        handle->top = this;
        handle->depth++;
        core.EnterCall();
    }
    ~CallFrame()
    {
        if (handle_) {
            handle_->top = outer_;
            handle_->depth--;
        }
        if (core_->L) lua_settop(L_, base_ - 1);
        // Last: the end of the outermost call may close the state (a host destroyed inside it).
        core_->LeaveCall();
    }
    CallFrame(const CallFrame&) = delete;
    CallFrame& operator=(const CallFrame&) = delete;

    // Room for `count` more arguments than the frame holds already.
    void Reserve(size_t count)
    {
        if (count > kSlots - 2 && !lua_checkstack(L_, static_cast<int>(count))) throw LuaException("stack overflow");
    }
    template <class T>
    void Push(const T& value)
    {
        Lua::Push(L_, value);
    }
    // The protected call of the arguments pushed so far; `results` fixes how many results it
    // leaves (missing ones read as nil), -1 keeps them all. A failure throws the message
    // handler's text, with the last error the glue recorded when there is one.
    void Run(int results = -1)
    {
        int args = lua_gettop(L_) - base_ - 1;
        if (lua_pcall(L_, args, results < 0 ? LUA_MULTRET : results, base_) != 0) Fail();
        next_ = base_ + 1;
    }
    // The next result, as the parameter conversion of T reads it.
    template <class T>
    T Read()
    {
        return Lua::Check<T>(L_, next_++);
    }
    // The thread the call runs on.
    lua_State* L() const { return L_; }

private:
    friend class RefHandle;
    // Handler, function, and up to nine arguments (a self table and eight parameters).
    static constexpr int kSlots = 11;

    [[noreturn]] void Fail();

    lua_State* L_;
    StateCore* core_;
    RefHandle* handle_; // null once the reference is gone during the call
    CallFrame* outer_; // the reference's previous call in progress
    int base_; // stack index of the message handler
    int next_; // next result to read
};

template <class... Args>
void LuaFunction::Call(const Args&... args) const
{
    CallFrame frame(*this);
    (frame.Push(args), ...);
    frame.Run(0);
}

template <class R, class... Args>
R LuaFunction::Invoke(const Args&... args) const
{
    CallFrame frame(*this);
    (frame.Push(args), ...);
    frame.Run(1);
    return frame.Read<R>();
}

} // namespace Lua
