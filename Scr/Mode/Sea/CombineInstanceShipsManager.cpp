/*
 * Gathers parts with equal keys into batches and drives their rebuilds. AddCombine puts a part
 * into a batch with room, or into a new one, and the batch only flags itself as changed;
 * LateUpdate then rebuilds it once, however many parts came or went in that frame. The groups hold
 * weak references, because the batches live in the scene as objects of their own, and LateUpdate
 * drops the dead ones.
 */
#include "Scr/Mode/Sea/CombineInstanceShipsManager.h"

#include "Engine/Debug.h"
#include "Engine/GameObject.h"
#include "Scr/Mode/Sea/MeshCombineEntity.h"
#include "Scr/Mode/Sea/MeshCombineMono.h"

#include <algorithm>
#include <stdexcept>

std::weak_ptr<CombineInstanceShipsManager> CombineInstanceShipsManager::Instance;

void CombineInstanceShipsManager::Awake()
{
    Instance = Self<CombineInstanceShipsManager>();
}

void CombineInstanceShipsManager::OnEnable()
{
    // While the manager is on, the batches draw the parts, so the parts' own renderers stay off;
    // OnDisable switches them back on.
    ShowParts(false);
}

void CombineInstanceShipsManager::OnDisable()
{
    ShowParts(true);
}

void CombineInstanceShipsManager::ShowParts(bool show)
{
    for (const auto& group : MeshCombineMonoDic) {
        for (const auto& weak : group.second) {
            const auto batch = weak.lock();
            if (!Engine::Alive(batch) || !batch->MeshCombineEntityList) continue;
            for (const auto& part : *batch->MeshCombineEntityList) {
                if (const auto entity = part.lock(); Engine::Alive(entity)) entity->SetSelfRenderActive(show);
            }
        }
    }
}

CombineInstanceShipsManager::Group& CombineInstanceShipsManager::GroupOf(const std::string& key)
{
    const auto found = std::find_if(
        MeshCombineMonoDic.begin(), MeshCombineMonoDic.end(), [&](const Group& group) { return group.first == key; });
    if (found != MeshCombineMonoDic.end()) return *found;
    return MeshCombineMonoDic.emplace_back(key, std::vector<std::weak_ptr<MeshCombineMono>>());
}

void CombineInstanceShipsManager::AddCombine(const std::shared_ptr<MeshCombineEntity>& entity)
{
    if (!entity) return;
    // Shown again while batched (the manager was off) and seen again: it is batched already.
    if (const auto held = entity->MeshCombineMono.lock(); Engine::Alive(held) && held->Holds(*entity)) return;
    std::shared_ptr<MeshCombineMono> chosen;
    // The loop does not stop at the first match: the last batch with room wins, which is the
    // newest one.
    for (const auto& weak : GroupOf(entity->key).second) {
        if (const auto batch = weak.lock(); Engine::Alive(batch) && batch->CouldAddCombine()) chosen = batch;
    }
    if (!chosen) {
        chosen = Engine::GameObject::Create()->AddComponent<MeshCombineMono>();
        // Init sets the capacity that CouldAddCombine reads, so it comes before the batch joins
        // its group. A mesh of more than 65000 vertices gives a capacity of 0, so each such part
        // gets a batch of its own.
        chosen->Init(entity);
        GroupOf(entity->key).second.push_back(chosen);
    }
    entity->MeshCombineMono = chosen;
    chosen->AddCombine(entity);
}

void CombineInstanceShipsManager::RemoveCombine(const std::shared_ptr<MeshCombineEntity>& entity)
{
    if (!entity) return;
    if (const auto batch = entity->MeshCombineMono.lock(); Engine::Alive(batch)) batch->RemoveCombine(entity);
    // Without a batch, the part can be batched afresh the next time it becomes visible.
    entity->MeshCombineMono.reset();
}

void CombineInstanceShipsManager::SetCombineLocalBounds(
    const std::shared_ptr<Engine::Transform>& /*shipTra*/, const Engine::Bounds& /*bounds*/)
{
}

void CombineInstanceShipsManager::LateUpdate()
{
    std::vector<std::string> failures;
    const Group* lastEmpty = nullptr;
    for (auto& group : MeshCombineMonoDic) {
        auto& batches = group.second;
        const size_t count = batches.size();
        // Runs backwards so that erasing entry i does not shift the entries still to be visited.
        for (size_t i = count; i-- > 0;) {
            const auto batch = batches[i].lock();
            if (!Engine::Alive(batch)) {
                batches.erase(batches.begin() + static_cast<std::ptrdiff_t>(i));
            } else if (batch->NeedDestroy()) {
                Engine::Object::Destroy(batch->gameObject());
                batches.erase(batches.begin() + static_cast<std::ptrdiff_t>(i));
            } else if (batch->IsNeedUpdate) {
                // One batch that cannot be rebuilt leaves the others to theirs.
                try {
                    batch->ConbineAll();
                } catch (const std::exception& error) {
                    failures.emplace_back(error.what());
                }
                // Cleared after a failure too, so a batch that cannot be rebuilt is reported once
                // per change and not in every frame.
                batch->IsNeedUpdate = false;
            }
        }
        if (count == 0) lastEmpty = &group;
    }
    // The count was taken before any erasing, so a group goes at the earliest in the frame after
    // its last batch went. At most one group goes per frame, and only after the loop, whose
    // iterators the erase would invalidate.
    if (lastEmpty) MeshCombineMonoDic.erase(MeshCombineMonoDic.begin() + (lastEmpty - MeshCombineMonoDic.data()));
    for (const auto& failure : failures)
        Engine::Debug::LogError(failure);
}
