#include "Source/Generate/Engine_GameObjectWrap.h"

#include "Engine/GameObject.h"
#include "Lua/LuaRegister.h"

using Engine::GameObject;

void Engine_GameObjectWrap::Register(Lua::LuaState& L)
{
    L.BeginClass<GameObject, Engine::Object>("GameObject");
    L.Function<&GameObject::SetActive>("SetActive");
    L.Function<&GameObject::CompareTag>("CompareTag");
    L.Function<&GameObject::Find>("Find");
    L.Function<&GameObject::FindWithTag>("FindWithTag");
    L.Eq();
    L.ToString();
    L.ReadOnly<&GameObject::transform>("transform");
    L.Property<&GameObject::layer, &GameObject::SetLayer>("layer");
    L.ReadOnly<&GameObject::activeSelf>("activeSelf");
    L.ReadOnly<&GameObject::activeInHierarchy>("activeInHierarchy");
    L.Property<&GameObject::tag, &GameObject::SetTag>("tag");
    L.EndClass();
}
