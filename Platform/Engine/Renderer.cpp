/*
 * Keeps a renderer's material slots beside a parallel list of flags, turns local boxes into world
 * boxes, and reports changes of visibility. Assigning a material clears its slot's flag, while
 * material() and materials() go through OwnMaterial, which swaps a shared entry for a private copy
 * once. UpdateVisibility works out each renderer's state afresh and compares it with the stored
 * one, so behaviours hear only of changes.
 */
#include "Engine/Renderer.h"

#include "Engine/Camera.h"
#include "Engine/GameObject.h"
#include "Engine/Guarded.h"
#include "Engine/MonoBehaviour.h"
#include "Engine/Transform.h"
#include "Engine/World.h"

#include <glm/common.hpp>

#include <algorithm>

namespace Engine {

void Renderer::SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials)
{
    sharedMaterials_ = std::move(materials);
    // The two vectors must stay the same length, because OwnMaterial indexes both with one slot
    // number. Newly assigned materials all count as shared, so the next material() call copies
    // again.
    ownsMaterial_.assign(sharedMaterials_.size(), false);
}

std::shared_ptr<Material> Renderer::sharedMaterial() const
{
    return sharedMaterials_.empty() ? nullptr : sharedMaterials_.front();
}

void Renderer::SetSharedMaterial(std::shared_ptr<Material> material)
{
    if (sharedMaterials_.empty()) {
        sharedMaterials_.push_back(std::move(material));
        ownsMaterial_.push_back(false);
        return;
    }
    sharedMaterials_.front() = std::move(material);
    ownsMaterial_.front() = false;
}

void Renderer::OwnMaterial(size_t slot)
{
    // A slot already copied is left alone, so repeated calls hand out the same instance and edits
    // made to it are kept.
    if (ownsMaterial_[slot] || !Alive(sharedMaterials_[slot])) return;
    auto copy = Material::Create(*sharedMaterials_[slot]);
    copy->SetName(copy->name() + " (Instance)");
    sharedMaterials_[slot] = std::move(copy);
    ownsMaterial_[slot] = true;
}

std::shared_ptr<Material> Renderer::material()
{
    if (sharedMaterials_.empty()) return nullptr;
    OwnMaterial(0);
    // OwnMaterial skips a material that is not alive and leaves it in the slot, so the check is
    // repeated here to give the caller null instead.
    return Alive(sharedMaterials_.front()) ? sharedMaterials_.front() : nullptr;
}

std::vector<std::shared_ptr<Material>> Renderer::materials()
{
    for (size_t slot = 0; slot < sharedMaterials_.size(); ++slot)
        OwnMaterial(slot);
    return sharedMaterials_;
}

Bounds Renderer::bounds() const
{
    const auto t = transform();
    return {t ? t->position() : Vector3(0.0f), Vector3(0.0f)};
}

Bounds Renderer::WorldBounds(const Bounds& local) const
{
    const auto t = transform();
    if (!t) return local;
    const Matrix4x4 m = t->localToWorldMatrix();
    Vector3 lo(0.0f), hi(0.0f);
    for (int corner = 0; corner < 8; ++corner) {
        // The low three bits of corner choose the signs of x, y and z: corner 5 is binary 101 and
        // gives (1, -1, 1).
        const Vector3 sign((corner & 1) ? 1.0f : -1.0f, (corner & 2) ? 1.0f : -1.0f, (corner & 4) ? 1.0f : -1.0f);
        const Vector3 p = Vector3(m * Vector4(local.center + sign * local.extents, 1.0f));
        // The first corner seeds both limits. Starting from the zero vectors would stretch the box
        // to the world origin.
        lo = corner == 0 ? p : glm::min(lo, p);
        hi = corner == 0 ? p : glm::max(hi, p);
    }
    return {(lo + hi) * 0.5f, (hi - lo) * 0.5f};
}

void Renderer::UpdateVisibility()
{
    const auto objects = World::GameObjects();
    // One active camera anywhere is enough. Neither its view nor the renderer's bounds is tested,
    // so an object far out of the picture still counts as visible.
    const bool anyCamera = std::any_of(objects.begin(), objects.end(), [](const auto& object) {
        const auto cameras = object->template GetComponents<Camera>();
        return std::any_of(cameras.begin(), cameras.end(), [](const auto& c) { return c->isActiveAndEnabled(); });
    });
    for (const auto& object : objects) {
        for (const auto& renderer : object->GetComponents<Renderer>()) {
            const bool visible = anyCamera && renderer->enabled_ && object->activeInHierarchy();
            if (visible == renderer->visible_) continue;
            // Stored before the callbacks run, so a behaviour that asks isVisible() already gets
            // the new state.
            renderer->visible_ = visible;
            for (const auto& behaviour : object->GetComponents<MonoBehaviour>()) {
                if (!behaviour->isActiveAndEnabled()) continue;
                Guarded([&] { visible ? behaviour->OnBecameVisible() : behaviour->OnBecameInvisible(); });
            }
        }
    }
}

} // namespace Engine
