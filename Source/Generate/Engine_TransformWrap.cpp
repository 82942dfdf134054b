#include "Source/Generate/Engine_TransformWrap.h"

#include "Engine/GameObject.h"
#include "Lua/LuaRegister.h"
#include "Lua/LuaValueTypes.h"

using Engine::Space;
using Engine::Transform;
using Engine::Vector3;
using Lua::Default;
using Lua::Pick;

namespace {

// Assigning `parent` keeps the world position, as SetParent does by default.
void SetParentKeepingWorld(Transform* transform, std::shared_ptr<Transform> parent)
{
    transform->SetParent(parent);
}

} // namespace

void Engine_TransformWrap::Register(Lua::LuaState& L)
{
    L.BeginClass<Transform, Engine::Component>("Transform");
    L.Function<&Transform::SetParent, Default<&Transform::SetParent, true>>("SetParent");
    L.Function<Default<&Transform::Translate, Space::Self>>("Translate");
    L.Function<Default<Pick<void(Vector3, Space)>(&Transform::Rotate), Space::Self>>("Rotate");
    L.Function<&Transform::TransformDirection>("TransformDirection");
    L.Function<&Transform::InverseTransformDirection>("InverseTransformDirection");
    L.Function<&Transform::TransformPoint>("TransformPoint");
    L.Function<&Transform::InverseTransformPoint>("InverseTransformPoint");
    L.Function<&Transform::Find>("Find");
    L.Function<&Transform::GetChild>("GetChild");
    L.Eq();
    L.ToString();
    L.Property<&Transform::position, &Transform::SetPosition>("position");
    L.Property<&Transform::localPosition, &Transform::SetLocalPosition>("localPosition");
    L.Property<&Transform::eulerAngles, &Transform::SetEulerAngles>("eulerAngles");
    L.Property<&Transform::localEulerAngles, &Transform::SetLocalEulerAngles>("localEulerAngles");
    L.ReadOnly<&Transform::right>("right");
    L.ReadOnly<&Transform::up>("up");
    L.ReadOnly<&Transform::forward>("forward");
    L.Property<&Transform::rotation, &Transform::SetRotation>("rotation");
    L.Property<&Transform::localRotation, &Transform::SetLocalRotation>("localRotation");
    L.Property<&Transform::localScale, &Transform::SetLocalScale>("localScale");
    L.Property<&Transform::parent, &SetParentKeepingWorld>("parent");
    L.ReadOnly<&Transform::lossyScale>("lossyScale");
    L.ReadOnly<&Transform::root>("root");
    L.ReadOnly<&Transform::childCount>("childCount");
    L.EndClass();
}
