#include "Source/Generate/Engine_Events_EngineEventBaseWrap.h"

#include "Engine/Events/EngineEventBase.h"
#include "Lua/LuaDelegate.h"
#include "Lua/LuaRegistrar.h"

void Engine_Events_EngineEventBaseWrap::Register(Lua::LuaRegistrar& R)
{
    auto c = R.Class<Engine::Events::EngineEventBase>("EventBase");
    c.ToString();
}
