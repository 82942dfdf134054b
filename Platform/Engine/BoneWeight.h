#pragma once
// How one vertex of a skinned mesh follows its bones: up to four bone indices, each with a weight.

#include <cstdint>

namespace Engine {

struct BoneWeight {
    int32_t boneIndex0 = 0, boneIndex1 = 0, boneIndex2 = 0, boneIndex3 = 0;
    float weight0 = 0, weight1 = 0, weight2 = 0, weight3 = 0;

    bool operator==(const BoneWeight&) const = default;
};

} // namespace Engine
