#include "Engine/Mesh.h"

#include "Engine/Assets.h"

#include <glm/common.hpp>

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
    static_cast<MeshData&>(*mesh) = source;
    return mesh;
}

void Mesh::RecalculateBounds()
{
    if (vertices.empty()) {
        bounds = Bounds();
        return;
    }
    Vector3 lo = vertices.front(), hi = vertices.front();
    for (const Vector3& v : vertices) {
        lo = glm::min(lo, v);
        hi = glm::max(hi, v);
    }
    bounds = {(lo + hi) * 0.5f, (hi - lo) * 0.5f};
}

} // namespace Engine
