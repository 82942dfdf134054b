#pragma once
// Base of the engine's events: objects that components expose so scripts and other components can
// listen to them.

namespace Engine::Events {

class EngineEventBase {
public:
    virtual ~EngineEventBase() = default;
};

} // namespace Engine::Events
