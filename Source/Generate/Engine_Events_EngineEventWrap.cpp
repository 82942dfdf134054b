#include "Source/Generate/Engine_Events_EngineEventWrap.h"

#include "Engine/Events/EngineEvent.h"
#include "Lua/LuaRegister.h"

void Engine_Events_EngineEventWrap::Register(Lua::LuaState& L)
{
    L.BeginClass<Engine::Events::EngineEvent, Engine::Events::EngineEventBase>("Event");
    L.Function<&Engine::Events::EngineEvent::AddListener>("AddListener");
    L.Function<&Engine::Events::EngineEvent::RemoveListener>("RemoveListener");
    L.Function<&Engine::Events::EngineEvent::Invoke>("Invoke");
    L.Constructor<Engine::Events::EngineEvent()>();
    L.ToString();
    L.EndClass();
}
