#pragma once
// One mesh to merge into another (Mesh::CombineMeshes), with the transform applied to it.

#include "Engine/ValueTypes.h"

#include <cstdint>
#include <memory>

namespace Engine {

class Mesh;

struct CombineInstance {
    std::shared_ptr<Mesh> mesh;
    int32_t subMeshIndex = 0;
    Matrix4x4 transform {1.0f};
};

} // namespace Engine
