/*
 * Makes the private Rest callable by name through the message table.
 */
#include "Scr/Mode/Behaviour/ResetScript.h"

#include "Scr/Mode/Const/LuaEventType.h"

void ResetScript::Rest()
{
    SendEvent(LuaEventType::Reset);
}

std::span<const Engine::Message> ResetScript::Messages() const
{
    // Static, because the returned span only points at it. This table replaces the base's, so
    // kAnimationEvent is listed here too.
    static const Engine::Message kMessages[] = {
        kAnimationEvent,
        {"Rest", [](Engine::MonoBehaviour& b, const Engine::MessageArg&) { static_cast<ResetScript&>(b).Rest(); }},
    };
    return kMessages;
}
