/*
 * Merges its parts into one skinned mesh that is drawn by one renderer. Init creates the mesh and
 * works out the capacity; AddCombine and RemoveCombine change only the list and set IsNeedUpdate.
 * ConbineAll does the expensive work: it checks all live parts, sizes the four arrays, fills them
 * in list order and hands them to the mesh and renderer. Since each part keeps its own bones in
 * the merged mesh, moving a part needs no rebuild, while adding or removing one does.
 */
#include "Scr/Mode/Sea/MeshCombineMono.h"

#include "Engine/GameObject.h"
#include "Engine/Mesh.h"
#include "Engine/Time.h"
#include "Scr/Mode/Sea/CombineInstanceShipsManager.h"
#include "Scr/Mode/Sea/MeshCombineEntity.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <stdexcept>
#include <string>

namespace {

constexpr float kBoundsStart = 10000000.0f;
constexpr float kBoundsMargin = 100.0f;
constexpr float kBoundsHeight = 50.0f;

// The text with {0}, {1}, … replaced by the values in order.
std::string Fill(std::string text, std::initializer_list<std::string> values)
{
    int index = 0;
    for (const auto& value : values) {
        const std::string token = "{" + std::to_string(index++) + "}";
        // Replaces the first occurrence only; a value whose token is not in the text is skipped.
        if (const auto at = text.find(token); at != std::string::npos) text.replace(at, token.size(), value);
    }
    return text;
}

template <class T>
size_t LengthOf(const Engine::Array<T>& array)
{
    // A null array counts as empty, so a part that was never prepared adds no bones.
    return array ? array->size() : 0;
}

template <class T>
void Resize(Engine::Array<T>& array, size_t length)
{
    if (!array) array = Engine::NewArray<T>(0);
    array->resize(length);
}

// The first way the part's script-writable data fails its mesh and bones, or empty.
std::string Mismatch(const MeshCombineEntity& part, size_t vertices, size_t bones)
{
    const std::string which = "part " + part.name() + ": ";
    // Longer arrays pass, since the rebuild reads only the first entries; a shorter one would be
    // read past its end.
    if (LengthOf(part.BoneWeights) < vertices)
        return which + std::to_string(LengthOf(part.BoneWeights)) + " bone weights for " + std::to_string(vertices) +
            " vertices";
    if (LengthOf(part.BindPosts) < bones)
        return which + std::to_string(LengthOf(part.BindPosts)) + " bind poses for " + std::to_string(bones) + " bones";
    for (size_t k = 0; k < vertices; ++k) {
        const Engine::BoneWeight& w = (*part.BoneWeights)[k];
        const int32_t indices[] = {w.boneIndex0, w.boneIndex1, w.boneIndex2, w.boneIndex3};
        const float weights[] = {w.weight0, w.weight1, w.weight2, w.weight3};
        for (int slot = 0; slot < 4; ++slot) {
            // A slot with weight 0 may name a bone past the end, because it moves nothing, but a
            // negative index fails whatever its weight. With 3 bones, index 3 at weight 0.5 fails
            // and index 2 passes.
            if (indices[slot] < 0 || (weights[slot] != 0.0f && static_cast<size_t>(indices[slot]) >= bones))
                return which + "vertex " + std::to_string(k) + " names bone " + std::to_string(indices[slot]) + " of " +
                    std::to_string(bones);
        }
    }
    return {};
}

} // namespace

void MeshCombineMono::OnDestroy()
{
    const auto renderer = SkinnedMeshRenderer.lock();
    if (!renderer) return;
    // The mesh was created in Init for this batch alone, and destroying the game object would not
    // free it.
    Engine::Object::Destroy(renderer->sharedMesh());
    Engine::Object::Destroy(renderer);
}

void MeshCombineMono::Init(const std::shared_ptr<MeshCombineEntity>& entity)
{
    if (!entity) return;
    if (const auto manager = CombineInstanceShipsManager::Instance.lock(); Engine::Alive(manager))
        transform()->SetParent(manager->transform());
    gameObject()->SetName(entity->key);
    const auto mesh = entity->mesh();
    meshName = mesh ? mesh->name() : std::string();

    const auto renderer = gameObject()->AddComponent<Engine::SkinnedMeshRenderer>();
    renderer->SetSharedMesh(Engine::Mesh::Create());
    renderer->SetSharedMaterial(entity->Material);
    // The parts move independently, so bounds computed once would go stale and the batch could be
    // culled while parts are in view.
    renderer->SetUpdateWhenOffscreen(true);
    SkinnedMeshRenderer = renderer;

    const int32_t vertices = mesh ? mesh->vertexCount() : 0;
    // Integer division rounds down: 1300 vertices per part allow 50 parts, 1400 allow 46. A
    // missing or empty mesh gives 0, which also avoids dividing by zero.
    MaxEntity = vertices > 0 ? kMaxVertices / vertices : 0;
}

bool MeshCombineMono::NeedDestroy() const
{
    const bool empty = !MeshCombineEntityList || MeshCombineEntityList->empty();
    // RemoveCombine stamps emptyTime when the list runs empty. A batch emptied at 30 s is due once
    // the time passes 40 s, unless a part joins before then.
    return empty && Engine::Time::time() > emptyTime + kEmptyLifetime;
}

bool MeshCombineMono::CouldAddCombine() const
{
    const size_t count = MeshCombineEntityList ? MeshCombineEntityList->size() : 0;
    return static_cast<int64_t>(count) < MaxEntity;
}

void MeshCombineMono::AddCombine(const std::shared_ptr<MeshCombineEntity>& entity)
{
    if (!entity) return;
    IsNeedUpdate = true;
    // The merged mesh will draw the part from now on; its own renderer would draw it a second
    // time.
    entity->SetSelfRenderActive(false);
    if (!MeshCombineEntityList)
        MeshCombineEntityList = std::make_shared<System::Collections::List<std::weak_ptr<MeshCombineEntity>>>();
    MeshCombineEntityList->push_back(entity);
}

void MeshCombineMono::RemoveCombine(const std::shared_ptr<MeshCombineEntity>& entity)
{
    IsNeedUpdate = true;
    if (!MeshCombineEntityList) return;
    auto& list = *MeshCombineEntityList;
    const auto found = std::find_if(list.begin(), list.end(), [&](const auto& part) { return part.lock() == entity; });
    if (found != list.end()) list.erase(found);
    if (list.empty()) emptyTime = Engine::Time::time();
}

bool MeshCombineMono::Holds(const MeshCombineEntity& entity) const
{
    if (!MeshCombineEntityList) return false;
    return std::any_of(MeshCombineEntityList->begin(), MeshCombineEntityList->end(),
        [&](const auto& part) { return part.lock().get() == &entity; });
}

void MeshCombineMono::TryConbine()
{
    // If the rebuild throws, the flag stays set and the next call tries again, unlike in the
    // manager's LateUpdate, which clears it either way.
    if (IsNeedUpdate) ConbineAll();
    IsNeedUpdate = false;
}

void MeshCombineMono::ConbineAll()
{
    // Strong references keep the parts alive for the whole rebuild, so both passes below see the
    // same parts in the same order.
    std::vector<std::shared_ptr<MeshCombineEntity>> parts;
    if (MeshCombineEntityList) {
        for (const auto& weak : *MeshCombineEntityList) {
            if (auto part = weak.lock(); Engine::Alive(part)) parts.push_back(std::move(part));
        }
    }
    // The first pass only counts and checks. The first mismatch is remembered while counting goes
    // on, so that the error can report the full totals.
    size_t vertices = 0, bones = 0, bindPoses = 0;
    std::string mismatch;
    for (const auto& part : parts) {
        const auto mesh = part->mesh();
        const size_t partVertices = mesh ? static_cast<size_t>(mesh->vertexCount()) : 0;
        const size_t partBones = LengthOf(part->Bones);
        if (mismatch.empty()) mismatch = Mismatch(*part, partVertices, partBones);
        vertices += partVertices;
        bones += partBones;
        bindPoses += LengthOf(part->BindPosts);
    }
    const auto fail = [&](const std::string& why) {
        throw std::runtime_error(Fill(kResizeError,
            {std::to_string(parts.size()), std::to_string(bones), std::to_string(bindPoses), std::to_string(vertices),
                meshName, why}));
    };
    if (!mismatch.empty()) fail(mismatch);
    try {
        Resize(combineInstanceArray, parts.size());
        Resize(BoneArray, bones);
        Resize(BindPoseArray, bindPoses);
        Resize(BoneWeightArray, vertices);
    } catch (const std::exception& error) {
        fail(error.what());
    }

    size_t v = 0, b = 0;
    for (size_t i = 0; i < parts.size(); ++i) {
        const MeshCombineEntity& part = *parts[i];
        (*combineInstanceArray)[i] = part.CombineInstance;
        const auto mesh = part.mesh();
        const size_t partVertices = mesh ? static_cast<size_t>(mesh->vertexCount()) : 0;
        // Bone indices count from the part's own first bone, so they are shifted by the bones of
        // the parts before it. If two parts have 3 bones each, index 1 of the second becomes 4 in
        // the merged list.
        const auto offset = static_cast<int32_t>(b);
        for (size_t k = 0; k < partVertices; ++k) {
            Engine::BoneWeight weight = (*part.BoneWeights)[k];
            weight.boneIndex0 += offset;
            weight.boneIndex1 += offset;
            weight.boneIndex2 += offset;
            weight.boneIndex3 += offset;
            (*BoneWeightArray)[v + k] = weight;
        }
        const size_t partBones = LengthOf(part.Bones);
        for (size_t j = 0; j < partBones; ++j) {
            (*BindPoseArray)[b + j] = (*part.BindPosts)[j];
            (*BoneArray)[b + j] = (*part.Bones)[j];
        }
        v += partVertices;
        b += partBones;
    }

    const auto renderer = SkinnedMeshRenderer.lock();
    const auto merged = renderer ? renderer->sharedMesh() : nullptr;
    if (!Engine::Alive(renderer) || !Engine::Alive(merged)) return;
    // This comes first because it replaces the vertices that the weights below must match one for
    // one. They line up because both arrays were filled in the same part order. The matrices in
    // use are the parts' own merge transforms; placing the parts in the world is left to the
    // bones.
    merged->CombineMeshes(*combineInstanceArray, true, true);
    renderer->SetBones(*BoneArray);
    merged->bindposes = *BindPoseArray;
    merged->boneWeights = *BoneWeightArray;
}

void MeshCombineMono::UpdateBounds()
{
    // The limits start inverted so that the first part replaces all of them. One part at x = 500
    // gives 400 to 600, hence centre 500 and half-width 100. With no usable part they stay
    // inverted, and the absolute value below turns them into a very wide box around 0.
    float minX = kBoundsStart, maxX = -kBoundsStart, minZ = kBoundsStart, maxZ = -kBoundsStart;
    if (MeshCombineEntityList) {
        for (const auto& weak : *MeshCombineEntityList) {
            const auto part = weak.lock();
            if (!Engine::Alive(part) || LengthOf(part->Bones) == 0) continue;
            // The first bone stands for the whole part; the height is fixed and not measured.
            const auto bone = (*part->Bones)[0].lock();
            if (!Engine::Alive(bone)) continue;
            const Engine::Vector3 at = bone->position();
            if (at.x < minX) minX = at.x - kBoundsMargin;
            if (at.x > maxX) maxX = at.x + kBoundsMargin;
            if (at.z < minZ) minZ = at.z - kBoundsMargin;
            if (at.z > maxZ) maxZ = at.z + kBoundsMargin;
        }
    }
    const auto renderer = SkinnedMeshRenderer.lock();
    if (!Engine::Alive(renderer)) return;
    Engine::Bounds bounds;
    bounds.center = {(maxX + minX) / 2, kBoundsHeight, (maxZ + minZ) / 2};
    bounds.extents = {std::abs(maxX - minX) / 2, 0.0f, std::abs(maxZ - minZ) / 2};
    renderer->SetLocalBounds(bounds);
}
