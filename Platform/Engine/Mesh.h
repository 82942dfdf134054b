#pragma once
// A mesh as data: vertex attributes, triangles as index triples, and the bounding box in the
// mesh's own space. Nothing is drawn; renderers and the code that merges meshes read the data.

#include "Engine/BoneWeight.h"
#include "Engine/CombineInstance.h"
#include "Engine/Object.h"
#include "Engine/ValueTypes.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

// The copyable part of a mesh; a copy of a mesh copies all of it.
struct MeshData {
    std::vector<Vector3> vertices;
    std::vector<Vector3> normals;
    std::vector<Vector2> uv;
    std::vector<int32_t> triangles;
    Bounds bounds;
    // Skinning: per vertex, the bones it follows; per bone, the inverse of its place at binding.
    std::vector<BoneWeight> boneWeights;
    std::vector<Matrix4x4> bindposes;
};

class Mesh : public Object, public MeshData {
public:
    explicit Mesh(std::string name = {})
        : Object(std::move(name))
    {
    }
    // New meshes are kept by the engine until they are destroyed.
    static std::shared_ptr<Mesh> Create(std::string name = {});
    static std::shared_ptr<Mesh> Create(const Mesh& source, std::string name);

    int32_t vertexCount() const { return static_cast<int32_t>(vertices.size()); }
    // The box around the vertices; none gives an empty box at the origin.
    void RecalculateBounds();
    void Clear() { static_cast<MeshData&>(*this) = MeshData(); }

    // Whether the program may read the vertex data (an import setting of the asset).
    bool isReadable() const { return readable_; }
    void SetReadable(bool value) { readable_ = value; }

    // Replaces the contents by the given meshes one after another, each moved by its transform
    // when useMatrices (normals by its inverse transpose) and its triangles shifted to its
    // vertices. The stand-in's meshes have one sub-mesh, so they are always merged into one.
    // Skinning data is left empty for the caller to set.
    void CombineMeshes(
        const std::vector<CombineInstance>& combine, bool mergeSubMeshes = true, bool useMatrices = true);

private:
    bool readable_ = true;
};

} // namespace Engine
