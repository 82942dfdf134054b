#pragma once
// The part of a Lua state that its references share: it outlives the lua_State, so a reference
// that outlives its state finds `L` null instead of dangling; and the book-keeping of calls in
// progress that the call protocol of references updates on every call.

#include <lua.hpp>

#include <compare>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

namespace Lua {

class RefHandle;
// The Lua thread that entered the native function running now on this OS thread: a call back
// into the state from inside a coroutine must run on that coroutine, not on the main thread.
struct CurrentThread {
    static inline thread_local lua_State* L = nullptr;
    explicit CurrentThread(lua_State* current)
        : outer_(L)
    {
        L = current;
    }
    ~CurrentThread() { L = outer_; }
    CurrentThread(const CurrentThread&) = delete;
    CurrentThread& operator=(const CurrentThread&) = delete;

private:
    lua_State* outer_;
};

class LuaDelegate;

// The part of a state that references keep: it outlives the lua_State, so a reference that
// outlives its state finds `L` null instead of dangling.
struct StateCore {
    lua_State* L = nullptr; // main thread only; null once disposed
    std::thread::id mainThread;
    int dumpstackRef = 0; // registry reference of the installed message handler; below 1 = none
    const void* registry = nullptr; // the registry table, shared by every thread of the state
    int tracebackRef = 0; // registry reference of the standard traceback handler
    // The last failure a native function raised, with the script's traceback; main thread only.
    std::string lastError;

    // Live references by the address of their Lua value, so one function or table read twice
    // shares one counted handle. Main thread only.
    std::unordered_map<const void*, std::weak_ptr<RefHandle>> handles;

    // The callback target made for a function (with its self table, in one call form) as one callback
    // type, so the same function gives the same target again. Weak: the callbacks own their targets.
    // Main thread only.
    struct DelegateKey {
        uintptr_t type;
        uintptr_t func;
        uintptr_t self;
        bool withSelf;
        auto operator<=>(const DelegateKey&) const = default;
    };
    std::map<DelegateKey, std::weak_ptr<LuaDelegate>> delegates;

    std::mutex mutex; // guards the queues and the flag below; taken by any thread
    std::vector<int> releases; // registry references whose last holder went away off the main thread
    std::vector<std::function<void()>> handoff; // calls made off the main thread, run by the looper
    bool closed = false; // set once the state is disposed: nothing is handed off any more

    // Queues a call for the main thread (any thread); throws "LuaFunction has been disposed" once closed.
    void Post(std::function<void()> call);

    // Calls from C++ into this state that have not returned yet; `whenIdle` runs once the last
    // one returns (a host destroyed from inside a script call closes its state then).
    int running = 0;
    std::function<void()> whenIdle;
    void EnterCall() { running++; }
    void LeaveCall()
    {
        if (--running == 0 && whenIdle) RunIdle();
    }
    void RunIdle();

    // Pushes the message handler of protected calls: the installed one, else the traceback.
    void PushHandler(lua_State* thread) const
    {
        lua_rawgeti(thread, LUA_REGISTRYINDEX, dumpstackRef > 0 ? dumpstackRef : tracebackRef);
    }

    bool OnMainThread() const { return std::this_thread::get_id() == mainThread; }
    void Unref(int ref); // main thread, state alive
};

// Counts a call into the state for as long as it lives.
class RunningCall {
public:
    explicit RunningCall(StateCore& core)
        : core_(core)
    {
        core_.EnterCall();
    }
    ~RunningCall() { core_.LeaveCall(); }
    RunningCall(const RunningCall&) = delete;
    RunningCall& operator=(const RunningCall&) = delete;

private:
    StateCore& core_;
};

} // namespace Lua
