#pragma once
// Builds a UI mesh: vertices and the triangles over them, or a plain list of triangle vertices.

#include "Engine/UI/UIVertex.h"

#include <array>
#include <cstdint>
#include <vector>

namespace Engine::UI {

class VertexHelper {
public:
    int32_t currentVertCount() const { return static_cast<int32_t>(vertices_.size()); }
    int32_t currentIndexCount() const { return static_cast<int32_t>(indices_.size()); }
    const std::vector<UIVertex>& vertices() const { return vertices_; }
    const std::vector<int32_t>& indices() const { return indices_; }

    void Clear()
    {
        vertices_.clear();
        indices_.clear();
    }
    void AddVert(const UIVertex& v) { vertices_.push_back(v); }
    void AddTriangle(int32_t a, int32_t b, int32_t c) { indices_.insert(indices_.end(), {a, b, c}); }
    // Four corners in order round the quad: two triangles (0, 1, 2) and (2, 3, 0).
    void AddUIVertexQuad(const std::array<UIVertex, 4>& quad)
    {
        const int32_t start = currentVertCount();
        for (const UIVertex& v : quad)
            AddVert(v);
        AddTriangle(start, start + 1, start + 2);
        AddTriangle(start + 2, start + 3, start);
    }
    // Every three vertices one triangle.
    void AddUIVertexTriangleStream(const std::vector<UIVertex>& stream)
    {
        const int32_t start = currentVertCount();
        for (size_t i = 0; i < stream.size(); ++i) {
            AddVert(stream[i]);
            if (i % 3 == 2) {
                const int32_t k = start + static_cast<int32_t>(i);
                AddTriangle(k - 2, k - 1, k);
            }
        }
    }
    // The triangles as a list of their vertices, three each, into `stream` (replacing it).
    void GetUIVertexStream(std::vector<UIVertex>& stream) const
    {
        stream.clear();
        stream.reserve(indices_.size());
        for (int32_t i : indices_)
            stream.push_back(vertices_[static_cast<size_t>(i)]);
    }

private:
    std::vector<UIVertex> vertices_;
    std::vector<int32_t> indices_;
};

} // namespace Engine::UI
