/*
 * Spawns, fades and reuses the ghosts of a trail. Start fills ghostPool; a spawn takes a ghost
 * from its front, dresses it as the object looks at that moment and appends it to activeGhosts.
 * Update spawns by time and distance, then lowers the alpha of each active ghost until
 * RecycleGhost hides it and puts it back at the end of the pool. A ghost is held by one of the two
 * lists at a time, and one whose scene object has died is dropped instead of pooled.
 */
#include "Scr/Mode/Behaviour/GhostTrailScript.h"

#include "Engine/Shader.h"
#include "Engine/Time.h"

#include <glm/geometric.hpp>

#include <algorithm>

// Resolved once for all instances, so alpha changes use the number instead of the name.
const int32_t GhostTrailScript::ColorPropertyID = Engine::Shader::PropertyToID("_Color");

namespace {

constexpr const char* kNoMaterial = "GhostTrailScript: no ghost material and no mesh renderer on ";
constexpr float kLeastTime = 0.01f;

} // namespace

void GhostTrailScript::SpawnGhost()
{
    const auto ghost = TakeGhost();
    if (!ghost) return;
    const auto own = transform();
    if (const auto tf = ghost->ghostTF.lock(); Engine::Alive(tf)) {
        tf->SetPosition(own->position());
        tf->SetRotation(own->rotation());
        // The world scale goes into the local scale, so the sizes match as long as the container
        // itself is unscaled.
        tf->SetLocalScale(own->lossyScale());
    }
    const auto ownFilter = meshFilter.lock();
    const auto ghostFilter = ghost->meshFilter.lock();
    if (Engine::Alive(ownFilter) && Engine::Alive(ghostFilter)) {
        ghostFilter->SetSharedMesh(ownFilter->sharedMesh());
        if (const auto renderer = ghost->renderer.lock(); Engine::Alive(renderer)) GiveMaterials(*renderer);
    }
    ghost->spawnTime = Engine::Time::time();
    ghost->fadeDuration = fadeDuration;
    ghost->originalColor = ghostColor;
    ghost->isActive = true;
    // Must follow the originalColor assignment, because SetGhostAlpha takes red, green and blue
    // from there. It also replaces the faded alpha left from the ghost's last use.
    SetGhostAlpha(*ghost, ghostColor.a);
    activeGhosts.push_back(ghost);
}

// Runs at each spawn, so a changed ghostMaterial shows from the next ghost on. With neither source
// the ghost is still spawned, with the materials it already had.
void GhostTrailScript::GiveMaterials(Engine::MeshRenderer& ghostRenderer)
{
    if (Engine::Alive(ghostMaterial)) {
        ghostRenderer.SetMaterial(ghostMaterial);
        return;
    }
    if (const auto own = meshRenderer.lock(); Engine::Alive(own)) {
        ghostRenderer.SetSharedMaterials(own->sharedMaterials());
        return;
    }
    noMaterial_.Log(kNoMaterial + gameObject()->name());
}

void GhostTrailScript::TriggerGhost()
{
    SpawnGhost();
    // Moves on even when no ghost could be taken. lastSpawnTime stays, so the interval in Update
    // runs on unchanged.
    lastPosition = transform()->position();
}

void GhostTrailScript::SetParameters(float interval, float duration, Engine::Color color)
{
    ghostColor = color;
    spawnInterval = std::max(interval, kLeastTime);
    fadeDuration = std::max(duration, kLeastTime);
}

// A distance of 0 or less lets a ghost spawn at each interval even when the object stands still.
void GhostTrailScript::SetMovementCheck(bool /*enabled*/, float distance)
{
    minMovementDistance = distance;
}

void GhostTrailScript::ClearAllGhosts()
{
    // Backwards, because RecycleGhost erases the entry at the index it is given.
    for (size_t i = activeGhosts.size(); i-- > 0;)
        RecycleGhost(i);
}

void GhostTrailScript::SetEnabled(bool enabled)
{
    // The qualified name reaches the base class; without it the method would call itself.
    Engine::Behaviour::SetEnabled(enabled);
    if (!enabled) ClearAllGhosts();
}

std::string GhostTrailScript::GetStatus() const
{
    return "Active: " + std::to_string(activeGhosts.size()) + ", Pool: " + std::to_string(ghostPool.size()) +
        ", Enabled: " + (enabled() ? "True" : "False");
}

void GhostTrailScript::Start()
{
    meshFilter = GetComponent<Engine::MeshFilter>();
    meshRenderer = GetComponent<Engine::MeshRenderer>();
    // A container that is already set and alive is kept.
    if (!Engine::Alive(ghostContainer)) ghostContainer = Engine::GameObject::Create(ghostContainerName);
    for (int32_t i = 0; i < poolSize; ++i)
        CreatePooledGhost();
    lastPosition = transform()->position();
    ghostLayer = gameObject()->layer();
    lastSpawnTime = Engine::Time::time();
}

void GhostTrailScript::Update()
{
    const float now = Engine::Time::time();
    // The interval restarts even when the distance was too short, but lastPosition then stays, so
    // short moves add up. With 0.1 s and 70 units, an object 50 units away at the first test
    // leaves no ghost; 100 units away at the next, it does.
    if (now - lastSpawnTime >= spawnInterval) {
        const Engine::Vector3 position = transform()->position();
        if (glm::distance(lastPosition, position) >= minMovementDistance) {
            SpawnGhost();
            lastPosition = position;
        }
        lastSpawnTime = now;
    }
    // Backwards, so that erasing an entry does not shift those still to be visited.
    for (size_t i = activeGhosts.size(); i-- > 0;) {
        GhostData& ghost = *activeGhosts[i];
        if (!ghost.isActive || !Engine::Alive(ghost.ghostObject)) {
            activeGhosts.erase(activeGhosts.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        const float elapsed = now - ghost.spawnTime;
        // Tested before the division below, so a duration of 0 recycles the ghost and is never
        // divided by.
        if (elapsed >= ghost.fadeDuration) {
            RecycleGhost(i);
            continue;
        }
        const float a0 = ghost.originalColor.a;
        // Linear from the spawn alpha to 0: 0.5 with a duration of 2 s gives 0.375 after 0.5 s.
        SetGhostAlpha(ghost, a0 + (0 - a0) * std::clamp(elapsed / ghost.fadeDuration, 0.0f, 1.0f));
    }
}

void GhostTrailScript::OnDestroy()
{
    // First, so that the active ghosts are back in the pool and the loop below destroys them too.
    ClearAllGhosts();
    for (const auto& ghost : ghostPool)
        Engine::Object::Destroy(ghost->ghostObject.lock());
    Engine::Object::Destroy(ghostContainer.lock());
}

void GhostTrailScript::CreatePooledGhost()
{
    auto object = Engine::GameObject::Create("Ghost_Pooled_" + std::to_string(ghostPool.size()));
    object->SetLayer(ghostLayer);
    if (const auto container = ghostContainer.lock(); Engine::Alive(container))
        object->transform()->SetParent(container->transform());
    auto ghost = std::make_shared<GhostData>();
    ghost->ghostObject = object;
    ghost->ghostTF = object->transform();
    ghost->meshFilter = object->AddComponent<Engine::MeshFilter>();
    auto renderer = object->AddComponent<Engine::MeshRenderer>();
    renderer->SetLightProbeUsage(Engine::Rendering::LightProbeUsage::Off);
    renderer->SetReflectionProbeUsage(Engine::Rendering::ReflectionProbeUsage::Off);
    renderer->SetShadowCastingMode(Engine::Rendering::ShadowCastingMode::Off);
    renderer->SetReceiveShadows(false);
    ghost->renderer = renderer;
    ghost->isActive = false;
    ghostPool.push_back(std::move(ghost));
}

std::shared_ptr<GhostData> GhostTrailScript::TakeGhost()
{
    if (ghostPool.empty()) {
        // Ghosts beyond poolSize are made on demand until twice that number are active: with 20, a
        // spawn that finds the pool empty and 40 ghosts fading is skipped.
        if (activeGhosts.size() >= 2 * static_cast<size_t>(std::max(poolSize, 0))) return nullptr;
        CreatePooledGhost();
    }
    auto ghost = std::move(ghostPool.front());
    ghostPool.pop_front();
    return ghost;
}

void GhostTrailScript::SetGhostAlpha(GhostData& ghost, float alpha) const
{
    const Engine::Color c = ghost.originalColor;
    ghost.propertyBlock.SetColor(ColorPropertyID, {c.r, c.g, c.b, alpha});
    if (const auto renderer = ghost.renderer.lock(); Engine::Alive(renderer))
        renderer->SetPropertyBlock(ghost.propertyBlock);
}

void GhostTrailScript::RecycleGhost(size_t index)
{
    // A copy of the pointer, not a reference, since the entry it comes from is erased below.
    const auto ghost = activeGhosts[index];
    if (const auto tf = ghost->ghostTF.lock(); Engine::Alive(ghost->ghostObject) && Engine::Alive(tf)) {
        // The scene object stays active in the pool; zero scale is what hides it until SpawnGhost
        // sets the scale again.
        tf->SetLocalScale(Engine::Vector3(0.0f));
        tf->SetLocalPosition(Engine::Vector3(0.0f));
        ghost->isActive = false;
        ghostPool.push_back(ghost);
    }
    activeGhosts.erase(activeGhosts.begin() + static_cast<std::ptrdiff_t>(index));
}
