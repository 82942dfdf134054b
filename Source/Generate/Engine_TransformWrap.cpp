#include "Source/Generate/Engine_TransformWrap.h"

#include "Engine/GameObject.h"
#include "Lua/LuaRegistrar.h"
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

void Engine_TransformWrap::Register(Lua::LuaRegistrar& R)
{
    auto c = R.Class<Transform, Engine::Component>("Transform");
    c.Function<&Transform::SetParent, Default<&Transform::SetParent, true>>("SetParent");
    c.Function<Default<&Transform::Translate, Space::Self>>("Translate");
    c.Function<Default<Pick<void(Vector3, Space)>(&Transform::Rotate), Space::Self>>("Rotate");
    c.Function<&Transform::TransformDirection>("TransformDirection");
    c.Function<&Transform::InverseTransformDirection>("InverseTransformDirection");
    c.Function<&Transform::TransformPoint>("TransformPoint");
    c.Function<&Transform::InverseTransformPoint>("InverseTransformPoint");
    c.Function<&Transform::Find>("Find");
    c.Function<&Transform::GetChild>("GetChild");
    c.Eq();
    c.ToString();
    c.Property<&Transform::position, &Transform::SetPosition>("position");
    c.Property<&Transform::localPosition, &Transform::SetLocalPosition>("localPosition");
    c.Property<&Transform::eulerAngles, &Transform::SetEulerAngles>("eulerAngles");
    c.Property<&Transform::localEulerAngles, &Transform::SetLocalEulerAngles>("localEulerAngles");
    c.ReadOnly<&Transform::right>("right");
    c.ReadOnly<&Transform::up>("up");
    c.ReadOnly<&Transform::forward>("forward");
    c.Property<&Transform::rotation, &Transform::SetRotation>("rotation");
    c.Property<&Transform::localRotation, &Transform::SetLocalRotation>("localRotation");
    c.Property<&Transform::localScale, &Transform::SetLocalScale>("localScale");
    c.Property<&Transform::parent, &SetParentKeepingWorld>("parent");
    c.ReadOnly<&Transform::lossyScale>("lossyScale");
    c.ReadOnly<&Transform::root>("root");
    c.ReadOnly<&Transform::childCount>("childCount");
}
