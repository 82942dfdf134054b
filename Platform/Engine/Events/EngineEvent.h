#pragma once
// An engine event without arguments: listeners run in the order they were added.

#include "Engine/Events/EngineActions.h"
#include "Engine/Events/EngineEventBase.h"

namespace Engine::Events {

class EngineEvent : public EngineEventBase {
public:
    void AddListener(EngineAction call);
    // Takes out the first listener equal to `call`.
    void RemoveListener(EngineAction call);
    // Listeners added or removed by a listener take effect from the next invocation.
    void Invoke();

private:
    EngineAction calls_;
};

} // namespace Engine::Events
