#pragma once
// A Lua state of the runtime: the LuaJIT state with the standard libraries and extension
// modules, the reference book-keeping shared with function and table references, the release
// queue and the main-thread hand-off, and the chunk entry points the hosts use.

#include "Lua/LuaClass.h"
#include "Lua/LuaRef.h"
#include "Lua/LuaStateCore.h"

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

    // Registration of the module tree (templates in Lua/LuaRegister.h). Entries go into the
    // module open at the time; a class's members into the class begun last.
    void BeginModule(const char* name); // null selects the global table
    void EndModule();
    template <class T, class Base = SystemObject>
    void BeginClass(const char* name);
    // A class entry for a type known only by name (outside types the stand-in does not model).
    void BeginClass(const char* name, const ClassInfo* cls, const ClassInfo* base);
    void EndClass();
    void BeginStaticLibs(const char* name);
    void EndStaticLibs();
    void BeginEnum(const char* name);
    void EnumValue(const char* name, double value);
    void EndEnum();
    template <auto... F>
    void Function(const char* name);
    void RegFunction(const char* name, lua_CFunction function);
    template <class... Sigs>
    void Constructor();
    void Eq();
    void ToString();
    template <auto M>
    void Var(const char* name);
    template <auto M>
    void ReadOnly(const char* name);
    template <auto Get, auto Set>
    void Property(const char* name);

    // The tree as registered: modules, entries, kinds and member names, in order.
    std::string DumpTree() const;
    struct TreeCounts {
        int modules = 0;
        int registrations = 0;
        int functions = 0;
    };
    const TreeCounts& Counts() const { return counts_; }
    // Starts a fresh record; what the runtime registered for itself stays out of it.
    void ResetTree();
    // `name` inside the module open now ("Engine.UI.Button8Y").
    std::string QualifiedName(const char* name) const;
    // Gives a C++ type's entry its full name; a stand-in of that name used before (as a base)
    // hands over its metatable, so subclasses already linked to it find the real class.
    void AdoptStandIn(const std::string& fullName, ClassInfo* cls);

    // Opens `pb` in a new state when set; the protocol-buffer module plugs in here.
    static inline std::function<void(lua_State*)> OpenPbHook;
    // Switches read when a state opens its libraries and loads chunks.
    static inline bool openLuaSocket = true;
    static inline bool openLuaDebugger = true;
    // Module of the base script library, loaded by Start.
    static constexpr const char* kBaseLibrary = "Runtime.Base";

private:
    void InstallSearcher();
    template <class R>
    R GetGlobal(const std::string& name, bool logMiss, int type, const char* kind);
    void BeginEntry(const char* kind, const char* name, const ClassInfo* cls, const ClassInfo* base);
    void AddMember(const char* kind, const char* name, lua_CFunction function, const char* table);
    void AddAccessor(const char* name, lua_CFunction getter, lua_CFunction setter);

    // A line of the dump; a class entry's base is named when the dump is printed, since a base
    // registered after its subclass has no name yet when the subclass is registered.
    struct Line {
        Line(std::string text, const ClassInfo* base = nullptr)
            : text(std::move(text))
            , base(base)
        {
        }
        std::string text;
        const ClassInfo* base;
    };
    struct Builder {
        std::vector<Line> lines;
        std::vector<std::string> path; // names of the open modules; "" for the global table
        int depth = 0;
        std::string entry; // name of the entry being registered
        bool inEntry = false;
    };
    Builder builder_;
    TreeCounts counts_;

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
