#pragma once
// A UI component that draws; while it is a raycast target, the pointer finds its element. Its mesh
// is data: rebuilt on request from OnPopulateMesh and then the active mesh effects on its object.

#include "Engine/Material.h"
#include "Engine/MonoBehaviour.h"
#include "Engine/RectTransform.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/VertexHelper.h"

#include <memory>

namespace Engine::UI {

class Graphic : public MonoBehaviour {
public:
    bool raycastTarget = true;
    Color color {1, 1, 1, 1};
    // The old mesh path of the engine; a graphic that fills its mesh only through OnPopulateMesh
    // turns it off.
    bool useLegacyMeshGeneration = true;

    // None when the element is not placed by a rect transform.
    std::shared_ptr<RectTransform> rectTransform() const
    {
        return std::dynamic_pointer_cast<RectTransform>(transform());
    }
    // The nearest canvas on its object or above it; none outside a canvas.
    std::shared_ptr<Canvas> canvas() const;

    // None draws with the default UI material.
    const std::shared_ptr<Material>& material() const { return material_; }
    void SetMaterial(std::shared_ptr<Material> material) { material_ = std::move(material); }

    // Rebuilds the mesh now, as the engine does before drawing a changed graphic.
    void Rebuild();
    const VertexHelper& mesh() const { return mesh_; }

    // A local point snapped to whole screen pixels when its canvas is pixel-perfect.
    Vector2 PixelAdjustPoint(Vector2 point) const;

protected:
    // The default fills the element's rectangle with one quad of its colour.
    virtual void OnPopulateMesh(VertexHelper& vh);

private:
    std::shared_ptr<Material> material_;
    VertexHelper mesh_;
};

// The base of the graphics a mask can clip.
class MaskableGraphic : public Graphic {
public:
    bool maskable = true;
};

} // namespace Engine::UI
