/*
 * Creates, copies, measures and merges meshes. CombineMeshes builds its result in a separate
 * MeshData and moves it in only at the end, so the target may itself be one of the parts, and then
 * has RecalculateBounds measure the new vertices.
 */
#include "Engine/Mesh.h"

#include "Engine/Assets.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/gtc/matrix_inverse.hpp>

#include <utility>

namespace Engine {

std::shared_ptr<Mesh> Mesh::Create(std::string name)
{
    auto mesh = std::make_shared<Mesh>(std::move(name));
    Assets::Keep(mesh);
    return mesh;
}

std::shared_ptr<Mesh> Mesh::Create(const Mesh& source, std::string name)
{
    auto mesh = Create(std::move(name));
    // Copies the MeshData part only: the new mesh keeps the name given and its default readable
    // flag.
    static_cast<MeshData&>(*mesh) = source;
    return mesh;
}

void Mesh::RecalculateBounds()
{
    if (vertices.empty()) {
        bounds = Bounds();
        return;
    }
    // Starting from a real vertex rather than zero keeps the origin out of the box of a mesh that
    // lies away from it.
    Vector3 lo = vertices.front(), hi = vertices.front();
    for (const Vector3& v : vertices) {
        lo = glm::min(lo, v);
        hi = glm::max(hi, v);
    }
    // Centre and half size: x from 2 to 6 gives centre 4 and extent 2.
    bounds = {(lo + hi) * 0.5f, (hi - lo) * 0.5f};
}

namespace {

// The attribute of a source mesh that lacks it (or has it for other vertices) reads as zero.
template <class T>
void AppendAttribute(std::vector<T>& to, const std::vector<T>& from, size_t vertices)
{
    // Either way exactly one entry per vertex is added, so index k means the same vertex in every
    // merged array.
    if (from.size() == vertices)
        to.insert(to.end(), from.begin(), from.end());
    else
        to.resize(to.size() + vertices, T(0.0f));
}

} // namespace

void Mesh::CombineMeshes(const std::vector<CombineInstance>& combine, bool /*mergeSubMeshes*/, bool useMatrices)
{
    MeshData merged;
    size_t vertexTotal = 0, indexTotal = 0;
    for (const auto& part : combine) {
        if (!part.mesh) continue;
        vertexTotal += part.mesh->vertices.size();
        indexTotal += part.mesh->triangles.size();
    }
    merged.vertices.reserve(vertexTotal);
    merged.normals.reserve(vertexTotal);
    merged.uv.reserve(vertexTotal);
    merged.triangles.reserve(indexTotal);

    for (const auto& part : combine) {
        if (!part.mesh) continue;
        const MeshData& source = *part.mesh;
        const size_t first = merged.vertices.size();
        const size_t count = source.vertices.size();
        merged.vertices.insert(merged.vertices.end(), source.vertices.begin(), source.vertices.end());
        AppendAttribute(merged.normals, source.normals, count);
        AppendAttribute(merged.uv, source.uv, count);
        if (useMatrices && part.transform != Matrix4x4(1.0f)) {
            // Keeps normals perpendicular under uneven scale: with x doubled, (1, 1, 0) becomes
            // (0.5, 1, 0) before it is normalised.
            const glm::mat3 normalMatrix = glm::inverseTranspose(glm::mat3(part.transform));
            for (size_t k = first; k < first + count; ++k) {
                merged.vertices[k] = Vector3(part.transform * Vector4(merged.vertices[k], 1.0f));
                const Vector3 n = normalMatrix * merged.normals[k];
                const float length = glm::length(n);
                // Normals filled in as zero have no length, and dividing by it would give NaN.
                merged.normals[k] = length > 0.0f ? n / length : n;
            }
        }
        // Triangles count from their own mesh's first vertex: after a part with 4 vertices, index
        // 0 of the next becomes 4.
        const auto offset = static_cast<int32_t>(first);
        for (const int32_t index : source.triangles)
            merged.triangles.push_back(index + offset);
    }
    static_cast<MeshData&>(*this) = std::move(merged);
    RecalculateBounds();
}

} // namespace Engine
