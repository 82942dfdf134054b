#include "Engine/Events/EngineEvent.h"

namespace Engine::Events {

void EngineEvent::AddListener(EngineAction call)
{
    calls_ += call;
}

void EngineEvent::RemoveListener(EngineAction call)
{
    calls_ -= call;
}

void EngineEvent::Invoke()
{
    // The list is immutable: a listener that changes the event does not disturb this run.
    EngineAction calls = calls_;
    if (calls) calls();
}

} // namespace Engine::Events
