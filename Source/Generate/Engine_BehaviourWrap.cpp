#include "Source/Generate/Engine_BehaviourWrap.h"

#include "Engine/Behaviour.h"
#include "Lua/LuaRegister.h"

using Engine::Behaviour;

void Engine_BehaviourWrap::Register(Lua::LuaState& L)
{
    L.BeginClass<Behaviour, Engine::Component>("Behaviour");
    L.Eq();
    L.ToString();
    L.Property<&Behaviour::enabled, &Behaviour::SetEnabled>("enabled");
    L.ReadOnly<&Behaviour::isActiveAndEnabled>("isActiveAndEnabled");
    L.EndClass();
}
