/*
 * Passes engine messages on to one Lua function whose reference is cached for the whole family.
 * The send methods fetch it through mLuaFunc and drop the event when it is missing. SendEvent
 * names the sender through Target, SendReusedList keeps its argument list between calls, and
 * SendNilEvent passes nil as the sender.
 */
#include "Scr/Mode/Behaviour/BehaviourScript.h"

#include "Engine/Input.h"
#include "Scr/Control/LuaManager.h"
#include "Scr/Mode/GameUtil.h"

Lua::LuaFunction BehaviourScript::_mLuaFunc;

const Lua::LuaFunction& BehaviourScript::mLuaFunc()
{
    // Checking at each use renews a released reference; while the function is missing, each call
    // looks it up again.
    if (!_mLuaFunc.IsAlive()) _mLuaFunc = LuaManager::GetFunction("AppearEvent");
    return _mLuaFunc;
}

std::shared_ptr<Engine::GameObject> BehaviourScript::self() const
{
    auto stored = _self.lock();
    return Engine::Alive(stored) ? stored : nullptr;
}

std::shared_ptr<Engine::GameObject> BehaviourScript::Target() const
{
    auto target = self();
    return target ? target : gameObject();
}

void BehaviourScript::SendEvent(int32_t code) const
{
    const Lua::LuaFunction& func = mLuaFunc();
    if (!func) return;
    LuaManager::CallFunction(func, {Target(), code});
}

void BehaviourScript::SendMouseEvent(int32_t code) const
{
    const Engine::Vector3 at = Engine::Input::mousePosition();
    // A press on the UI belongs to the UI, not to the scene object behind it.
    if (GameUtil::IsPointerOverUIObject({at.x, at.y})) return;
    SendEvent(code);
}

void BehaviourScript::SendReusedList(ReusedList& args, int32_t code) const
{
    const Lua::LuaFunction& func = mLuaFunc();
    if (!func) return;
    // Rebuilds on first use, after the sender's destruction, or once its Lua reference is
    // released. In the last case the old sender stays, even if `self` has changed since.
    if (args.values.empty() || !args.Usable()) {
        auto target = args.values.empty() ? Target() : args.SenderAlive() ? args.sender.lock() : gameObject();
        lua_State* L = func.GetLuaState();
        Lua::Push(L, target);
        args.senderValue = Lua::LuaObjectRef(Lua::MakeRefHandle(L, -1));
        // The reference keeps the value, so the pushed copy is popped to leave the Lua stack
        // balanced.
        lua_pop(L, 1);
        args.sender = target;
        args.senderObject = target.get();
        args.values = {args.senderValue, code};
    }
    LuaManager::CallFunction(func, args.values);
}

void BehaviourScript::SendNilEvent(int32_t code, Lua::Value value)
{
    const Lua::LuaFunction& func = mLuaFunc();
    if (!func) return;
    LuaManager::CallFunction(func, {nullptr, code, std::move(value)});
}

const Engine::Message BehaviourScript::kAnimationEvent = {
    "AnimationEvent", [](Engine::MonoBehaviour& b, const Engine::MessageArg& arg) {
        static_cast<BehaviourScript&>(b).AnimationEvent(Engine::IntParameter(arg));
    }};

std::span<const Engine::Message> BehaviourScript::Messages() const
{
    return {&kAnimationEvent, 1};
}
