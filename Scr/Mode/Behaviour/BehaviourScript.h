#pragma once
// Base of the event-bridge components, which turn one engine message each into an event call of
// the scripts' AppearEvent. The family shares one cached reference to AppearEvent. A component
// reports for its target: `self` while that is a live object, else its own scene object.

#include "Engine/GameObject.h"
#include "Engine/MonoBehaviour.h"
#include "Lua/LuaRef.h"
#include "Lua/LuaValue.h"

#include <cstdint>
#include <memory>
#include <span>

class BehaviourScript : public Engine::MonoBehaviour {
public:
    // AppearEvent, looked up again while the stored reference is none or released.
    static const Lua::LuaFunction& mLuaFunc();

    // None when the stored object is none or destroyed.
    std::shared_ptr<Engine::GameObject> self() const;
    void SetSelf(std::shared_ptr<Engine::GameObject> value) { _self = std::move(value); }

    std::span<const Engine::Message> Messages() const override;

    std::weak_ptr<Engine::GameObject> _self;

protected:
    std::shared_ptr<Engine::GameObject> Target() const;
    // (target, code), when AppearEvent is there.
    void SendEvent(int32_t code) const;
    // As SendEvent, unless the pointer is over the UI.
    void SendMouseEvent(int32_t code) const;
    // An argument list built at the first event and reused, with its sender, whose Lua value it
    // holds in the registry of the state it was built for.
    struct ReusedList {
        Lua::Values values;
        std::weak_ptr<Engine::GameObject> sender;
        // Read only while `sender` has not expired: checked every frame, so without a lock.
        const Engine::GameObject* senderObject = nullptr;
        Lua::LuaObjectRef senderValue;
        bool SenderAlive() const { return !sender.expired() && senderObject->IsAlive(); }
        bool Usable() const { return SenderAlive() && senderValue.IsAlive(); }
    };
    // (sender, code) through the reused list; a sender destroyed since it was built gives way to
    // the component's own object, and a new main state gets the list anew for the same sender.
    void SendReusedList(ReusedList& args, int32_t code) const;
    // (nil, code, value), when AppearEvent is there.
    static void SendNilEvent(int32_t code, Lua::Value value);
    // The by-name entry of AnimationEvent, for subclasses that offer more methods.
    static const Engine::Message kAnimationEvent;

private:
    // Invoked by name from authored animation events.
    void AnimationEvent(int32_t type) { SendEvent(type); }

    static Lua::LuaFunction _mLuaFunc;
};
