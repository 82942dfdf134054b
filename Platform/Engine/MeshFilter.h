#pragma once
// Holds the mesh that the object's mesh renderer draws.

#include "Engine/Component.h"
#include "Engine/Mesh.h"

#include <memory>

namespace Engine {

class MeshFilter : public Component {
public:
    const std::shared_ptr<Mesh>& sharedMesh() const { return sharedMesh_; }
    void SetSharedMesh(std::shared_ptr<Mesh> mesh);
    // The filter's own copy of the shared mesh, made on first request ("<name> Instance"), so
    // changes to it leave other users of the shared mesh alone. None without a mesh.
    std::shared_ptr<Mesh> mesh();
    void SetMesh(std::shared_ptr<Mesh> mesh) { SetSharedMesh(std::move(mesh)); }

private:
    std::shared_ptr<Mesh> sharedMesh_;
    bool ownsMesh_ = false;
};

} // namespace Engine
