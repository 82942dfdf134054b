/*
 * Turns a part into data that a batch can merge: a mesh, bones, bind poses and a weight for each
 * vertex. Awake fills these in and builds the key that decides which parts may share a batch.
 * OnBecameVisible then hands the part to the manager, and OnDisable takes it back and restores its
 * own renderers.
 */
#include "Scr/Mode/Sea/MeshCombineEntity.h"

#include "Engine/GameObject.h"
#include "Scr/Mode/Sea/CombineInstanceShipsManager.h"

#include <stdexcept>
#include <string>

const Engine::Matrix4x4 MeshCombineEntity::defaultMatrix4x4 {1.0f};

void MeshCombineEntity::Awake()
{
    // Nothing is computed in this case, so the merge data and the key must already be in the
    // fields.
    if (IsSetInPrefab) return;
    CombineInstance.transform = defaultMatrix4x4;
    if (IsSkinMeshRenderer)
        PrepareSkinned();
    else
        PreparePlain();
    const auto shared = mesh();
    // Material 12 with mesh 340 gives "12_340", so only parts with the same material and mesh meet
    // in one group. A key that is already set is kept.
    if (key.empty()) {
        key = std::to_string(Material ? Material->GetInstanceID() : 0) + "_" +
            std::to_string(shared ? shared->GetInstanceID() : 0);
    }
    // Merging reads the vertices on the CPU, which an unreadable mesh does not allow.
    if (shared && !shared->isReadable()) {
        std::string message = kNotReadable;
        message.replace(message.find("{0}"), 3, shared->name());
        throw std::runtime_error(message);
    }
}

void MeshCombineEntity::PrepareSkinned()
{
    if (!SkinnedMeshRenderer.lock()) SkinnedMeshRenderer = GetComponent<Engine::SkinnedMeshRenderer>();
    const auto renderer = SkinnedMeshRenderer.lock();
    if (!renderer) return;
    if (!Material) Material = renderer->sharedMaterial();
    const auto shared = renderer->sharedMesh();
    CombineInstance.mesh = shared;
    BoneWeights = std::make_shared<std::vector<Engine::BoneWeight>>(
        shared ? shared->boneWeights : std::vector<Engine::BoneWeight>());
    Bones = std::make_shared<std::vector<std::weak_ptr<Engine::Transform>>>(renderer->bones());
    BindPosts =
        std::make_shared<std::vector<Engine::Matrix4x4>>(shared ? shared->bindposes : std::vector<Engine::Matrix4x4>());
}

void MeshCombineEntity::PreparePlain()
{
    if (!MeshFilter.lock()) MeshFilter = GetComponent<Engine::MeshFilter>();
    const auto filter = MeshFilter.lock();
    // A plain part becomes a skin with a single bone, its own transform. With an identity bind
    // pose and full weight on every vertex, the merged copy moves exactly as the part does.
    Bones = Engine::NewArray<std::weak_ptr<Engine::Transform>>({transform()});
    BindPosts = Engine::NewArray<Engine::Matrix4x4>({defaultMatrix4x4});
    const auto shared = filter ? filter->sharedMesh() : nullptr;
    CombineInstance.mesh = shared;
    Engine::BoneWeight whole;
    whole.weight0 = 1.0f;
    BoneWeights = std::make_shared<std::vector<Engine::BoneWeight>>(shared ? shared->vertexCount() : 0, whole);
    if (!MeshRenderer.lock()) MeshRenderer = GetComponent<Engine::MeshRenderer>();
    if (const auto renderer = MeshRenderer.lock(); renderer && !Material) Material = renderer->sharedMaterial();
}

void MeshCombineEntity::OnBecameVisible()
{
    const auto manager = CombineInstanceShipsManager::Instance.lock();
    if (!Engine::Alive(manager)) return;
    const auto object = manager->gameObject();
    if (object && object->activeSelf()) manager->AddCombine(Self<MeshCombineEntity>());
}

void MeshCombineEntity::OnDisable()
{
    const auto manager = CombineInstanceShipsManager::Instance.lock();
    if (!Engine::Alive(manager)) return;
    manager->RemoveCombine(Self<MeshCombineEntity>());
    // The batch had switched the renderers off. They must be on again, or the part could not
    // become visible and be batched after it is enabled.
    SetSelfRenderActive(true);
}

void MeshCombineEntity::SetSelfRenderActive(bool t)
{
    if (const auto renderer = MeshRenderer.lock()) renderer->SetEnabled(t);
    if (const auto renderer = SkinnedMeshRenderer.lock()) renderer->SetEnabled(t);
}
