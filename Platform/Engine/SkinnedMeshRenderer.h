#pragma once
// Draws a mesh of its own (not a mesh filter's) inside a bounding box given in the object's space.

#include "Engine/Mesh.h"
#include "Engine/Renderer.h"

#include <memory>

namespace Engine {

class SkinnedMeshRenderer : public Renderer {
public:
    const std::shared_ptr<Mesh>& sharedMesh() const { return sharedMesh_; }
    void SetSharedMesh(std::shared_ptr<Mesh> mesh) { sharedMesh_ = std::move(mesh); }
    Bounds localBounds() const { return localBounds_; }
    void SetLocalBounds(const Bounds& bounds) { localBounds_ = bounds; }

    // The local box in world space.
    Bounds bounds() const override { return WorldBounds(localBounds_); }

private:
    std::shared_ptr<Mesh> sharedMesh_;
    Bounds localBounds_;
};

} // namespace Engine
