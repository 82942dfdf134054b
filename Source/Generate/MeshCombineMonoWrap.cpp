/*
 * Registers the combining component: the calls that add, remove and combine entries, and the lists
 * and arrays that hold the combined data. Scripts can reach that data both through the methods and
 * directly.
 */
#include "Source/Generate/MeshCombineMonoWrap.h"

#include "Lua/LuaArray.h"
#include "Lua/LuaBoxedValue.h"
#include "Lua/LuaCollections.h"
#include "Lua/LuaRegistrar.h"
#include "Scr/Mode/Sea/MeshCombineEntity.h"
#include "Scr/Mode/Sea/MeshCombineMono.h"

void MeshCombineMonoWrap::Register(Lua::LuaRegistrar& R)
{
    auto c = R.Class<MeshCombineMono, Engine::MonoBehaviour>("MeshCombineMono");
    c.Function<&MeshCombineMono::Init>("Init");
    c.Function<&MeshCombineMono::NeedDestroy>("NeedDestroy");
    c.Function<&MeshCombineMono::CouldAddCombine>("CouldAddCombine");
    c.Function<&MeshCombineMono::AddCombine>("AddCombine");
    c.Function<&MeshCombineMono::RemoveCombine>("RemoveCombine");
    // The spelling "Conbine" is part of the script key here and in ConbineAll; changing the string
    // would break scripts that call it by this name.
    c.Function<&MeshCombineMono::TryConbine>("TryConbine");
    c.Function<&MeshCombineMono::ConbineAll>("ConbineAll");
    c.Function<&MeshCombineMono::UpdateBounds>("UpdateBounds");
    c.Eq();
    c.ToString();
    c.Var<&MeshCombineMono::IsNeedUpdate>("IsNeedUpdate");
    c.Var<&MeshCombineMono::mat>("mat");
    c.Var<&MeshCombineMono::SkinnedMeshRenderer>("SkinnedMeshRenderer");
    c.Var<&MeshCombineMono::MeshCombineEntityList>("MeshCombineEntityList");
    // Assigning this or one of the arrays below replaces the member only; the binding calls
    // neither ConbineAll nor UpdateBounds afterwards.
    c.Var<&MeshCombineMono::combineInstanceArray>("combineInstanceArray");
    c.Var<&MeshCombineMono::BoneArray>("BoneArray");
    c.Var<&MeshCombineMono::BindPoseArray>("BindPoseArray");
    c.Var<&MeshCombineMono::BoneWeightArray>("BoneWeightArray");
}
