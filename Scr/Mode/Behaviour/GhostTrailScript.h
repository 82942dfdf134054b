#pragma once
// Leaves fading copies of its object's mesh behind it as the object moves. The copies are pooled
// scene objects under one container; each fades through its own property block, so all of them
// share their materials.

#include "Engine/GameObject.h"
#include "Engine/Material.h"
#include "Engine/MeshFilter.h"
#include "Engine/MeshRenderer.h"
#include "Engine/MonoBehaviour.h"
#include "Engine/ValueTypes.h"
#include "Scr/Mode/Behaviour/GhostData.h"
#include "Scr/Mode/Support/OnceWarning.h"

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

class GhostTrailScript : public Engine::MonoBehaviour {
public:
    // A ghost now, without the interval or distance test; lastPosition stays.
    void SpawnGhost();
    // A ghost now, counted as the last one for the distance test.
    void TriggerGhost();
    // Ghosts already fading keep their own duration and colour.
    void SetParameters(float interval, float duration, Engine::Color color);
    // `enabled` does not switch the distance test off.
    void SetMovementCheck(bool enabled, float distance);
    void ClearAllGhosts();
    // Disabling also recycles every ghost at once.
    void SetEnabled(bool enabled);
    std::string GetStatus() const;

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    float spawnInterval = 0.1f;
    float fadeDuration = 2;
    Engine::Color ghostColor {1, 1, 1, 0.5f};
    std::shared_ptr<Engine::Material> ghostMaterial;
    float minMovementDistance = 70;
    int32_t poolSize = 20;
    int32_t ghostLayer = 0;
    std::string ghostContainerName = "GhostTrails";
    float lastSpawnTime = 0;
    std::vector<std::shared_ptr<GhostData>> activeGhosts;
    std::deque<std::shared_ptr<GhostData>> ghostPool;
    std::weak_ptr<Engine::GameObject> ghostContainer;
    Engine::Vector3 lastPosition {0.0f};
    std::weak_ptr<Engine::MeshFilter> meshFilter;
    std::weak_ptr<Engine::MeshRenderer> meshRenderer;

    // The shader property id of "_Color".
    static const int32_t ColorPropertyID;

private:
    void CreatePooledGhost();
    // None when the pool is spent.
    std::shared_ptr<GhostData> TakeGhost();
    // The ghost material, else the object's own; warns once when there is neither.
    void GiveMaterials(Engine::MeshRenderer& ghostRenderer);
    void SetGhostAlpha(GhostData& ghost, float alpha) const;
    void RecycleGhost(size_t index);

    OnceWarning noMaterial_;
};
