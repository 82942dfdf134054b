#include "Lua/LuaState.h"

#include "Lua/LuaBaseTypes.h"
#include "Lua/LuaDelegate.h"
#include "Lua/LuaFileLoaderBase.h"
#include "Lua/LuaInt64.h"
#include "Lua/LuaLog.h"
#include "Lua/LuaStack.h"
#include "Lua/LuaValueTypes.h"

#include <algorithm>
#include <cstring>

extern "C" {
int luaopen_lpeg(lua_State* L);
int luaopen_socket_core(lua_State* L);
int luaopen_mime_core(lua_State* L);
}

namespace Lua {

int luaopen_struct(lua_State* L);

namespace {

// Registry key under which a state keeps its LuaState.
char kStateKey;

constexpr const char* kNulInModuleName = "a module name must not hold a NUL byte";

int Searcher(lua_State* L)
{
    return ProtectedCall(L, [L] {
        std::string name = luaL_checkstring(L, 1);
        std::replace(name.begin(), name.end(), '.', '/');
        LuaFileLoaderBase* loader = LuaFileLoaderBase::Instance();
        if (!loader) {
            lua_pushstring(L, "\n\tno script loader");
            return 1;
        }
        Engine::ByteArray bytes = loader->ReadFile(name);
        if (!bytes) {
            lua_pushstring(L, loader->FindFileError(name).c_str());
            return 1;
        }
        std::string chunk = "@" + (LuaState::openLuaDebugger ? loader->FindFile(name) : loader->ModulePath(name));
        if (luaL_loadbuffer(L, reinterpret_cast<const char*>(bytes->data()), bytes->size(), chunk.c_str()) != 0)
            throw LuaException(lua_tostring(L, -1));
        return 1;
    });
}

// require, refusing a name that holds a NUL: require hands searchers and package.loaded the
// name cut at its first NUL, so such a name would load another module's file as a second
// instance of it. The standard require is upvalue 1.
int RequireWholeName(lua_State* L)
{
    size_t length = 0;
    const char* name = luaL_checklstring(L, 1, &length);
    if (std::memchr(name, 0, length)) return luaL_error(L, "%s", kNulInModuleName);
    lua_pushvalue(L, lua_upvalueindex(1));
    lua_insert(L, 1);
    lua_call(L, lua_gettop(L) - 1, LUA_MULTRET);
    return lua_gettop(L);
}

void Preload(lua_State* L, const char* name, lua_CFunction open)
{
    lua_getglobal(L, "package");
    lua_getfield(L, -1, "preload");
    lua_pushcfunction(L, open);
    lua_setfield(L, -2, name);
    lua_pop(L, 2);
}

void Open(lua_State* L, const char* name, lua_CFunction open)
{
    lua_pushcfunction(L, open);
    lua_pushstring(L, name);
    lua_call(L, 1, 1);
    // Modules that do not set their global themselves still land in package.loaded.
    lua_getglobal(L, "package");
    lua_getfield(L, -1, "loaded");
    lua_pushvalue(L, -3);
    lua_setfield(L, -2, name);
    lua_pop(L, 2);
    lua_setglobal(L, name);
}

template <void (*Log)(const std::string&)>
int ScriptLog(lua_State* L)
{
    return ProtectedCall(L, [L] {
        size_t n = 0;
        lua_getglobal(L, "tostring");
        lua_pushvalue(L, 1);
        lua_call(L, 1, 1);
        const char* text = lua_tolstring(L, -1, &n);
        Log(std::string(text, n));
        return 0;
    });
}

// The runtime's log for scripts and the base library.
void OpenRuntimeLog(lua_State* L)
{
    const luaL_Reg functions[] = {
        {"Log", ScriptLog<LogInfo>},
        {"LogWarning", ScriptLog<LogWarning>},
        {"LogError", ScriptLog<LogError>},
        {nullptr, nullptr},
    };
    lua_newtable(L);
    luaL_register(L, nullptr, functions);
    lua_setglobal(L, "Runtime");
}

// Runs the function below its arguments as a protected call under the standard handler, and
// sets the stack back to `top`. The call counts as running until everything here is done with
// the state, since its end may close the state (a host destroyed from inside the call).
void ProtectedRun(const std::shared_ptr<StateCore>& core, int top, int args)
{
    std::string message;
    {
        auto keep = core;
        RunningCall running(*keep);
        lua_State* L = keep->L;
        int fn = lua_gettop(L) - args;
        lua_pushcfunction(L, StandardTraceback);
        lua_insert(L, fn);
        if (lua_pcall(L, args, 0, fn) != 0)
            message = lua_tostring(L, -1) ? lua_tostring(L, -1) : "error object is not a string";
        lua_settop(L, top);
    }
    if (!message.empty()) throw LuaException(message);
}

} // namespace

void StateCore::Unref(int ref)
{
    luaL_unref(L, LUA_REGISTRYINDEX, ref);
}

void StateCore::Post(std::function<void()> call)
{
    std::lock_guard lock(mutex);
    if (closed) throw LuaException(kDisposedError);
    handoff.push_back(std::move(call));
}

void StateCore::RunIdle()
{
    auto idle = std::move(whenIdle);
    whenIdle = nullptr;
    idle();
}

int StandardTraceback(lua_State* L)
{
    const char* message = lua_tostring(L, 1);
    if (!message) {
        if (luaL_callmeta(L, 1, "__tostring") && lua_isstring(L, -1)) return 1;
        message = lua_pushfstring(L, "(error object is a %s value)", luaL_typename(L, 1));
    }
    luaL_traceback(L, L, message, 1);
    return 1;
}

LuaState::LuaState()
    : core_(std::make_shared<StateCore>())
{
    lua_State* L = luaL_newstate();
    if (!L) throw LuaException("cannot create a Lua state");
    core_->L = L;
    core_->mainThread = std::this_thread::get_id();
    lua_pushvalue(L, LUA_REGISTRYINDEX);
    core_->registry = lua_topointer(L, -1);
    lua_pop(L, 1);
    // Kept in the registry so protected calls push it without making a closure each time.
    lua_pushcfunction(L, StandardTraceback);
    core_->tracebackRef = luaL_ref(L, LUA_REGISTRYINDEX);
    lua_pushlightuserdata(L, &kStateKey);
    lua_pushlightuserdata(L, this);
    lua_rawset(L, LUA_REGISTRYINDEX);
    luaL_openlibs(L);
    lua_pushcfunction(L, StandardTraceback);
    core_->tracebackRef = luaL_ref(L, LUA_REGISTRYINDEX);
    InstallSearcher();
    OpenRuntimeLog(L);
    OpenInt64(L);
    OpenBaseTypes(*this);
}

LuaState::~LuaState()
{
    Dispose();
}

LuaState* LuaState::Get(lua_State* L)
{
    lua_pushlightuserdata(L, &kStateKey);
    lua_rawget(L, LUA_REGISTRYINDEX);
    auto* state = static_cast<LuaState*>(lua_touserdata(L, -1));
    lua_pop(L, 1);
    return state;
}

void LuaState::InstallSearcher()
{
    // Scripts come only through the script loader: the preload searcher, then ours. The native
    // module searchers and package.loadlib are left out, so require and package load no native
    // code. This is no sandbox: the shell runs the game's own scripts, and the other standard
    // libraries stay open, ffi, io and os among them, with all they can reach.
    lua_State* L = core_->L;
    lua_getglobal(L, "package");
    lua_pushnil(L);
    lua_setfield(L, -2, "loadlib");
    lua_getfield(L, -1, "loaders");
    lua_rawgeti(L, -1, 1);
    lua_newtable(L);
    lua_pushvalue(L, -2);
    lua_rawseti(L, -2, 1);
    lua_pushcfunction(L, Searcher);
    lua_rawseti(L, -2, 2);
    lua_setfield(L, -4, "loaders");
    lua_pop(L, 3);
    lua_getglobal(L, "require");
    lua_pushcclosure(L, RequireWholeName, 1);
    lua_setglobal(L, "require");
}

void LuaState::OpenLibs()
{
    lua_State* L = core_->L;
    if (OpenPbHook) OpenPbHook(L);
    Open(L, "struct", luaopen_struct);
    Open(L, "lpeg", luaopen_lpeg);
    if (openLuaSocket) {
        Preload(L, "socket.core", luaopen_socket_core);
        Preload(L, "mime.core", luaopen_mime_core);
    }
}

void LuaState::Start()
{
    Require(kBaseLibrary);
    RegisterValueTypes(core_->L);
}

void LuaState::DoString(std::string_view code, const std::string& chunkName)
{
    lua_State* L = core_->L;
    int top = lua_gettop(L);
    if (luaL_loadbuffer(L, code.data(), code.size(), chunkName.c_str()) != 0) {
        std::string message = lua_tostring(L, -1);
        lua_settop(L, top);
        throw LuaException(message);
    }
    ProtectedRun(core_, top, 0);
}

void LuaState::Require(const std::string& module)
{
    lua_State* L = core_->L;
    int top = lua_gettop(L);
    lua_getglobal(L, "require");
    lua_pushstring(L, module.c_str());
    ProtectedRun(core_, top, 1);
}

namespace {

// Pushes the value at a dotted global name, or nil.
void PushGlobal(lua_State* L, const std::string& name)
{
    lua_pushvalue(L, LUA_GLOBALSINDEX);
    size_t start = 0;
    while (true) {
        size_t dot = name.find('.', start);
        std::string part = name.substr(start, dot == std::string::npos ? std::string::npos : dot - start);
        if (!lua_istable(L, -1)) {
            lua_pop(L, 1);
            lua_pushnil(L);
            return;
        }
        lua_getfield(L, -1, part.c_str());
        lua_remove(L, -2);
        if (dot == std::string::npos) return;
        start = dot + 1;
    }
}

} // namespace

template <class R>
R LuaState::GetGlobal(const std::string& name, bool logMiss, int type, const char* kind)
{
    lua_State* L = core_->L;
    if (!L) return {};
    int top = lua_gettop(L);
    PushGlobal(L, name);
    R result;
    if (lua_type(L, -1) == type)
        result = R(MakeRefHandle(L, -1));
    else if (logMiss)
        LogWarning(std::string("Lua ") + kind + " " + name + " not exists");
    lua_settop(L, top);
    return result;
}

LuaFunction LuaState::GetFunction(const std::string& name, bool logMiss)
{
    return GetGlobal<LuaFunction>(name, logMiss, LUA_TFUNCTION, "function");
}

LuaTable LuaState::GetTable(const std::string& name, bool logMiss)
{
    return GetGlobal<LuaTable>(name, logMiss, LUA_TTABLE, "table");
}

void LuaState::PushMessageHandler(lua_State* L, const StateCore& core)
{
    core.PushHandler(L);
}

void LuaState::Collect()
{
    std::vector<int> released;
    {
        std::lock_guard lock(core_->mutex);
        released.swap(core_->releases);
    }
    if (!core_->L) return;
    std::erase_if(core_->delegates, [](const auto& entry) { return entry.second.expired(); });
    if (released.empty()) return;
    for (int ref : released)
        core_->Unref(ref);
    std::erase_if(core_->handles, [](const auto& entry) { return entry.second.expired(); });
}

void LuaState::RunHandoff()
{
    std::vector<std::function<void()>> calls;
    {
        std::lock_guard lock(core_->mutex);
        calls.swap(core_->handoff);
    }
    // Each call is a callback someone made off this thread: one that fails is reported on its own
    // and the others still run.
    auto core = core_;
    for (auto& call : calls) {
        if (!core->L) return;
        try {
            call();
        } catch (const std::exception& e) {
            LogError(e.what());
        }
    }
}

void LuaState::Dispose()
{
    lua_State* L = core_->L;
    if (!L) return;
    if (core_->running > 0) throw LuaException("a Lua state cannot be closed while a call into it runs");
    Collect();
    // References dying while the state closes must see it as gone.
    core_->L = nullptr;
    core_->dumpstackRef = 0;
    core_->handles.clear();
    core_->delegates.clear();
    lua_close(L);
    std::vector<std::function<void()>> dropped;
    {
        std::lock_guard lock(core_->mutex);
        core_->closed = true;
        core_->releases.clear();
        dropped.swap(core_->handoff);
    }
    // Dropped calls release their references here, outside the lock.
    dropped.clear();
}

} // namespace Lua
