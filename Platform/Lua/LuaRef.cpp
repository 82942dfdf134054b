/*
 * Keeps Lua values alive for native code through registry references. MakeRefHandle finds or makes
 * one live handle per value, looked up by the value's address; its holders share it, and Release
 * or the destructor gives the registry entry back. CallFrame::Fail turns the error a script call
 * left on the stack into an exception.
 */
#include "Lua/LuaRef.h"

#include "Lua/LuaCallFrame.h"

#include "Lua/LuaException.h"
#include "Lua/LuaStack.h"
#include "Lua/LuaState.h"

namespace Lua {

RefHandle::RefHandle(std::shared_ptr<StateCore> core, int ref, const void* key)
    : core_(std::move(core))
    , ref_(ref)
    , key_(key)
{
}

RefHandle::~RefHandle()
{
    // Calls still in progress end without this handle.
    for (CallFrame* frame = top; frame; frame = frame->outer_)
        frame->handle_ = nullptr;
    if (ref_ <= 0 || !core_) return;
    // The registry may be touched only on the main thread; other threads leave the number in the
    // locked queue instead.
    if (core_->OnMainThread()) {
        Release();
        return;
    }
    std::lock_guard lock(core_->mutex);
    core_->releases.push_back(ref_);
}

void RefHandle::Release()
{
    if (ref_ <= 0) return;
    // Once the state is closed L is null and there is no registry entry left to free.
    if (core_->L) {
        // The entry may already name a newer handle of the same value; keep that one.
        auto it = core_->handles.find(key_);
        if (it != core_->handles.end()) {
            auto live = it->second.lock();
            if (!live || live.get() == this) core_->handles.erase(it);
        }
        core_->Unref(ref_);
    }
    ref_ = 0;
}

std::shared_ptr<RefHandle> MakeRefHandle(lua_State* L, int index)
{
    LuaState* state = LuaState::Get(L);
    if (!state) throw LuaException("reference made outside a runtime state");
    const auto& core = state->Core();
    const void* key = lua_topointer(L, index);
    auto it = core->handles.find(key);
    if (it != core->handles.end()) {
        // A found entry may be expired or already released, and then a new handle replaces it
        // below. While a handle is alive its registry entry pins the value, so the address cannot
        // be reused.
        if (auto live = it->second.lock(); live && live->IsAlive()) return live;
    }
    lua_pushvalue(L, index);
    int ref = luaL_ref(L, LUA_REGISTRYINDEX);
    auto handle = std::make_shared<RefHandle>(core, ref, key);
    core->handles[key] = handle;
    return handle;
}

void LuaBaseRef::Dispose()
{
    if (handle_ && handle_->Core()->OnMainThread()) handle_->Release();
}

void LuaBaseRef::Push(lua_State* L) const
{
    if (IsAlive())
        lua_rawgeti(L, LUA_REGISTRYINDEX, handle_->Ref());
    else
        lua_pushnil(L);
}

bool operator==(const LuaBaseRef& a, const LuaBaseRef& b)
{
    if (a.handle_ == b.handle_) return true;
    // Released references read 0, so that number must not make two of them equal.
    return a.GetReference() > 0 && a.GetReference() == b.GetReference();
}

void CallFrame::Fail()
{
    const char* text = lua_tostring(L_, -1);
    std::string message = text ? text : "error object is not a string";
    // The stored detail is added once and cleared, so the next failure does not report it again.
    if (!core_->lastError.empty()) {
        message += "\n" + core_->lastError;
        core_->lastError.clear();
    }
    LuaException error(message);
    error.fromScript = true;
    throw error;
}

LuaFunction LuaTable::GetFunction(const std::string& key) const
{
    lua_State* L = GetLuaState();
    if (!IsAlive()) return {};
    int top = lua_gettop(L);
    LuaBaseRef::Push(L);
    lua_getfield(L, -1, key.c_str());
    LuaFunction result;
    if (lua_isfunction(L, -1)) result = LuaFunction(MakeRefHandle(L, -1));
    lua_settop(L, top);
    return result;
}

} // namespace Lua
