#include "Source/Generate/Engine_GameObjectWrap.h"

#include "Engine/GameObject.h"
#include "Lua/LuaRegistrar.h"

using Engine::GameObject;

void Engine_GameObjectWrap::Register(Lua::LuaRegistrar& R)
{
    auto c = R.Class<GameObject, Engine::Object>("GameObject");
    c.Function<&GameObject::SetActive>("SetActive");
    c.Function<&GameObject::CompareTag>("CompareTag");
    c.Function<&GameObject::Find>("Find");
    c.Function<&GameObject::FindWithTag>("FindWithTag");
    c.Eq();
    c.ToString();
    c.ReadOnly<&GameObject::transform>("transform");
    c.Property<&GameObject::layer, &GameObject::SetLayer>("layer");
    c.ReadOnly<&GameObject::activeSelf>("activeSelf");
    c.ReadOnly<&GameObject::activeInHierarchy>("activeInHierarchy");
    c.Property<&GameObject::tag, &GameObject::SetTag>("tag");
}
