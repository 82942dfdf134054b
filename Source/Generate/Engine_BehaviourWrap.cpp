#include "Source/Generate/Engine_BehaviourWrap.h"

#include "Engine/Behaviour.h"
#include "Lua/LuaRegistrar.h"

using Engine::Behaviour;

void Engine_BehaviourWrap::Register(Lua::LuaRegistrar& R)
{
    auto c = R.Class<Behaviour, Engine::Component>("Behaviour");
    c.Eq();
    c.ToString();
    c.Property<&Behaviour::enabled, &Behaviour::SetEnabled>("enabled");
    c.ReadOnly<&Behaviour::isActiveAndEnabled>("isActiveAndEnabled");
}
