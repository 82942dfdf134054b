#include "Scr/Mode/Behaviour/BehaviourScript.h"

#include "Engine/EventSystems/PointerRouter.h"
#include "Engine/Input.h"
#include "Scr/Control/LuaManager.h"

Lua::LuaFunction BehaviourScript::_mLuaFunc;

const Lua::LuaFunction& BehaviourScript::mLuaFunc()
{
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
    if (Engine::EventSystems::PointerRouter::Raycast({at.x, at.y})) return;
    SendEvent(code);
}

void BehaviourScript::SendReusedList(Lua::Values& args, std::weak_ptr<Engine::GameObject>& sender, int32_t code) const
{
    const Lua::LuaFunction& func = mLuaFunc();
    if (!func) return;
    if (args.empty() || !Engine::Alive(sender)) {
        auto target = args.empty() ? Target() : gameObject();
        sender = target;
        args = {target, code};
    }
    LuaManager::CallFunction(func, args);
}

void BehaviourScript::SendNilEvent(int32_t code, Lua::Value value)
{
    const Lua::LuaFunction& func = mLuaFunc();
    if (!func) return;
    LuaManager::CallFunction(func, {nullptr, code, std::move(value)});
}

const Engine::Message BehaviourScript::kAnimationEvent = {"AnimationEvent",
    [](Engine::MonoBehaviour& b, const Engine::MessageArg& arg) {
        static_cast<BehaviourScript&>(b).AnimationEvent(Engine::IntParameter(arg));
    }};

std::span<const Engine::Message> BehaviourScript::Messages() const
{
    return {&kAnimationEvent, 1};
}
