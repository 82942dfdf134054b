#pragma once
// One after-image of a trail: its pooled scene object with the parts a spawn and the fade change,
// and the timing and colour it was spawned with.

#include "Engine/GameObject.h"
#include "Engine/MaterialPropertyBlock.h"
#include "Engine/MeshFilter.h"
#include "Engine/MeshRenderer.h"
#include "Engine/Transform.h"
#include "Engine/ValueTypes.h"

#include <memory>

class GhostData {
public:
    std::weak_ptr<Engine::GameObject> ghostObject;
    std::weak_ptr<Engine::Transform> ghostTF;
    std::weak_ptr<Engine::MeshRenderer> renderer;
    std::weak_ptr<Engine::MeshFilter> meshFilter;
    float spawnTime = 0;
    float fadeDuration = 0;
    Engine::MaterialPropertyBlock propertyBlock;
    Engine::Color originalColor;
    bool isActive = false;
};
