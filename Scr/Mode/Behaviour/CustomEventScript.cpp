/*
 * Each engine callback passes its moment to Handle, which uses it as an index into the codes that
 * Awake copied.
 */
#include "Scr/Mode/Behaviour/CustomEventScript.h"

void CustomEventScript::Awake()
{
    // The order must match the MonoEvent values, since Handle indexes by them: OnDisable is 3, so
    // onDisable stands fourth. Filled before the first Handle, which would otherwise read 0 and
    // send nothing.
    eventSets = {onAwake, onStart, onEnable, onDisable, onDestroy};
    Handle(MonoEvent::Awake);
}

void CustomEventScript::Start()
{
    Handle(MonoEvent::Start);
}

void CustomEventScript::OnEnable()
{
    Handle(MonoEvent::OnEnable);
}

void CustomEventScript::OnDisable()
{
    Handle(MonoEvent::OnDisable);
}

void CustomEventScript::OnDestroy()
{
    Handle(MonoEvent::OnDestroy);
}

void CustomEventScript::Handle(MonoEvent moment)
{
    const int32_t code = eventSets[static_cast<size_t>(moment)];
    if (code == 0) return;
    SendNilEvent(code, gameObject());
}
