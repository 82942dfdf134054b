/*
 * Registers one method and the mesh, bone and renderer fields of a combinable object. It is the
 * counterpart of MeshCombineMonoWrap, and both files include the headers of both classes.
 */
#include "Source/Generate/MeshCombineEntityWrap.h"

#include "Lua/LuaArray.h"
#include "Lua/LuaBoxedValue.h"
#include "Lua/LuaCollections.h"
#include "Lua/LuaRegistrar.h"
#include "Scr/Mode/Sea/MeshCombineEntity.h"
#include "Scr/Mode/Sea/MeshCombineMono.h"

void MeshCombineEntityWrap::Register(Lua::LuaRegistrar& R)
{
    auto c = R.Class<MeshCombineEntity, Engine::MonoBehaviour>("MeshCombineEntity");
    c.Function<&MeshCombineEntity::SetSelfRenderActive>("SetSelfRenderActive");
    c.Eq();
    c.ToString();
    // These fields are bound directly, so a script that changes one gets no recombining from the
    // binding; that takes a separate call on the MeshCombineMono side.
    c.Var<&MeshCombineEntity::IsSetInPrefab>("IsSetInPrefab");
    c.Var<&MeshCombineEntity::IsSkinMeshRenderer>("IsSkinMeshRenderer");
    c.Var<&MeshCombineEntity::key>("key");
    c.Var<&MeshCombineEntity::CombineInstance>("CombineInstance");
    c.Var<&MeshCombineEntity::Bones>("Bones");
    c.Var<&MeshCombineEntity::MeshFilter>("MeshFilter");
    c.Var<&MeshCombineEntity::MeshRenderer>("MeshRenderer");
    c.Var<&MeshCombineEntity::SkinnedMeshRenderer>("SkinnedMeshRenderer");
    c.Var<&MeshCombineEntity::BoneWeights>("BoneWeights");
    c.Var<&MeshCombineEntity::BindPosts>("BindPosts");
    c.Var<&MeshCombineEntity::Material>("Material");
    // The qualified name means the field here, not the class of the same name that
    // MeshCombineMonoWrap registers.
    c.Var<&MeshCombineEntity::MeshCombineMono>("MeshCombineMono");
}
