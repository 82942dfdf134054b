#pragma once
// A Lua state of the runtime: the LuaJIT state with the standard libraries and extension
// modules, the reference book-keeping shared with function and table references, the release
// queue and the main-thread hand-off, and the chunk entry points the hosts use.

#include "Lua/LuaCallFrame.h"
#include "Lua/LuaClass.h"
#include "Lua/LuaRef.h"
#include "Lua/LuaStateCore.h"
#include "Lua/Pb/LuaPb.h"

#include <lua.hpp>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Lua {

class LuaState {
public:
    LuaState();
    ~LuaState();
    LuaState(const LuaState&) = delete;
    LuaState& operator=(const LuaState&) = delete;

    lua_State* L() const { return core_->L; }
    const std::shared_ptr<StateCore>& Core() const { return core_; }
    static LuaState* Get(lua_State* L);

    // The extension modules: `pb` (through `OpenPbHook`), `struct`, `lpeg`, and, while the
    // socket switch is set, "socket.core" and "mime.core" for `require`.
    void OpenLibs();
    // Loads the base script library through the script loader.
    void Start();

    void DoString(std::string_view code, const std::string& chunkName = "=chunk");
    void Require(const std::string& module);

    // A global (dotted names walk tables); none when it is not a function or table.
    LuaFunction GetFunction(const std::string& name, bool logMiss = true);
    LuaTable GetTable(const std::string& name, bool logMiss = true);

    int& dumpstackRef() { return core_->dumpstackRef; }
    // Pushes the message handler of protected calls: the installed one, else the traceback.
    static void PushMessageHandler(lua_State* L, const StateCore& core);

    // Drops the references released off the main thread; the looper runs it every frame.
    void Collect();
    // Runs the calls other threads handed to the state (StateCore::Post); the looper does, each frame.
    void RunHandoff();

    // Closes the state; refused while a call into it is running.
    void Dispose();
    bool IsDisposed() const { return core_->L == nullptr; }
    bool IsRunning() const { return core_->running > 0; }

    // The last failure a native function raised into a script, with the script's traceback;
    // a failing call from C++ carries it and clears it.
    const std::string& LastError() const { return core_->lastError; }

    // Opens `pb` in a new state when set; the protocol-buffer module plugs in here.
    static inline std::function<void(lua_State*)> OpenPbHook = OpenPb;
    // Switches read when a state opens its libraries and loads chunks.
    static inline bool openLuaSocket = true;
    static inline bool openLuaDebugger = true;
    // Module of the base script library, loaded by Start.
    static constexpr const char* kBaseLibrary = "Runtime.Base";

private:
    void InstallSearcher();
    template <class R>
    R GetGlobal(const std::string& name, bool logMiss, int type, const char* kind);

    std::shared_ptr<StateCore> core_;
};

// The state itself crosses to scripts as an opaque light userdata.
template <>
struct Stack<LuaState*> {
    static void Push(lua_State* L, LuaState* state)
    {
        if (state)
            lua_pushlightuserdata(L, state);
        else
            lua_pushnil(L);
    }
};

// The standard message handler: the error text followed by the Lua traceback.
int StandardTraceback(lua_State* L);

} // namespace Lua
