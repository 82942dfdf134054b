#include "Source/Generate/Engine_ComponentWrap.h"

#include "Engine/GameObject.h"
#include "Lua/LuaRegistrar.h"

using Engine::Component;

void Engine_ComponentWrap::Register(Lua::LuaRegistrar& R)
{
    auto c = R.Class<Component, Engine::Object>("Component");
    c.Function<&Component::CompareTag>("CompareTag");
    c.Eq();
    c.ToString();
    c.ReadOnly<&Component::transform>("transform");
    c.ReadOnly<&Component::gameObject>("gameObject");
    c.Property<&Component::tag, &Component::SetTag>("tag");
}
