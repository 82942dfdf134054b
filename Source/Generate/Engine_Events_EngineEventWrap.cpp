#include "Source/Generate/Engine_Events_EngineEventWrap.h"

#include "Engine/Events/EngineEvent.h"
#include "Lua/LuaDelegate.h"
#include "Lua/LuaRegistrar.h"

void Engine_Events_EngineEventWrap::Register(Lua::LuaRegistrar& R)
{
    auto c = R.Class<Engine::Events::EngineEvent, Engine::Events::EngineEventBase>("Event");
    c.Function<&Engine::Events::EngineEvent::AddListener>("AddListener");
    c.Function<&Engine::Events::EngineEvent::RemoveListener>("RemoveListener");
    c.Function<&Engine::Events::EngineEvent::Invoke>("Invoke");
    c.Constructor<Engine::Events::EngineEvent()>();
    c.ToString();
}
