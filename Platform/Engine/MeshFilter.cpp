/*
 * Replaces the shared mesh with a private copy on the first mesh() call; ownsMesh_ prevents
 * further copies until SetSharedMesh clears it.
 */
#include "Engine/MeshFilter.h"

namespace Engine {

void MeshFilter::SetSharedMesh(std::shared_ptr<Mesh> mesh)
{
    sharedMesh_ = std::move(mesh);
    ownsMesh_ = false;
}

std::shared_ptr<Mesh> MeshFilter::mesh()
{
    if (!Alive(sharedMesh_)) return nullptr;
    if (!ownsMesh_) {
        sharedMesh_ = Mesh::Create(*sharedMesh_, sharedMesh_->name() + " Instance");
        ownsMesh_ = true;
    }
    return sharedMesh_;
}

} // namespace Engine
