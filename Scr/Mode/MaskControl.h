#pragma once
// Clips the UI images and texts under `dirTransform` to the component's own rectangle, given in
// reference-canvas units (1136 x 640) around the screen's centre, through a "UIMaskChild" material.
// The scripts call Initialized; a screen resize needs another.

#include "Engine/GameObject.h"
#include "Engine/Material.h"
#include "Engine/MonoBehaviour.h"
#include "Engine/Transform.h"

#include <cstdint>
#include <memory>

class MaskControl : public Engine::MonoBehaviour {
public:
    std::weak_ptr<Engine::Transform> dirTransform;
    float posX = 0;
    float posY = 0;
    float w = 0;
    float h = 0;
    Engine::Vector4 clipPos {0.0f};
    float vieW = 0;
    float vieH = 0;

    static constexpr float dirW = 1136;
    static constexpr float dirH = 640;
    static constexpr float dirRatio = 1.77f;

    // Raises the null-reference error without the shader, a UI rectangle or dirTransform.
    void Initialized();
    // The clip material onto every image and text of dirTransform's active subtree.
    void DetectionParentAllChild();
    // The default material back onto every image and text of parent's active subtree.
    void ClearAllChildMaterial(const std::shared_ptr<Engine::GameObject>& parent);
    void SetClipThreshold(float x, float y, float z, float wComponent);

private:
    std::shared_ptr<Engine::Material> childMat;
    int32_t clipPosPID = 0;
};
