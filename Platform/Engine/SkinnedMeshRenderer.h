#pragma once
// Draws a mesh of its own (not a mesh filter's) inside a bounding box given in the object's space.
// A skinned mesh's vertices follow the bones: bone i's world matrix times the mesh's bind pose i.

#include "Engine/Mesh.h"
#include "Engine/Renderer.h"

#include "Engine/Transform.h"

#include <memory>
#include <vector>

namespace Engine {

class SkinnedMeshRenderer : public Renderer {
public:
    const std::shared_ptr<Mesh>& sharedMesh() const { return sharedMesh_; }
    void SetSharedMesh(std::shared_ptr<Mesh> mesh) { sharedMesh_ = std::move(mesh); }
    Bounds localBounds() const { return localBounds_; }
    void SetLocalBounds(const Bounds& bounds) { localBounds_ = bounds; }

    const std::vector<std::weak_ptr<Transform>>& bones() const { return bones_; }
    void SetBones(std::vector<std::weak_ptr<Transform>> bones) { bones_ = std::move(bones); }
    // Recompute the bounds every frame, also while off screen.
    bool updateWhenOffscreen() const { return updateWhenOffscreen_; }
    void SetUpdateWhenOffscreen(bool value) { updateWhenOffscreen_ = value; }

    // The local box in world space.
    Bounds bounds() const override { return WorldBounds(localBounds_); }

private:
    std::shared_ptr<Mesh> sharedMesh_;
    Bounds localBounds_;
    std::vector<std::weak_ptr<Transform>> bones_;
    bool updateWhenOffscreen_ = false;
};

} // namespace Engine
