#include "Source/Generate/Engine_ComponentWrap.h"

#include "Engine/GameObject.h"
#include "Lua/LuaRegister.h"

using Engine::Component;

void Engine_ComponentWrap::Register(Lua::LuaState& L)
{
    L.BeginClass<Component, Engine::Object>("Component");
    L.Function<&Component::CompareTag>("CompareTag");
    L.Eq();
    L.ToString();
    L.ReadOnly<&Component::transform>("transform");
    L.ReadOnly<&Component::gameObject>("gameObject");
    L.Property<&Component::tag, &Component::SetTag>("tag");
    L.EndClass();
}
