#include "Source/Generate/Engine_Events_EngineEventBaseWrap.h"

#include "Engine/Events/EngineEventBase.h"
#include "Lua/LuaRegister.h"

void Engine_Events_EngineEventBaseWrap::Register(Lua::LuaState& L)
{
    L.BeginClass<Engine::Events::EngineEventBase>("EventBase");
    L.ToString();
    L.EndClass();
}
