/*
 * Rebuild passes one local vertex helper through OnPopulateMesh and then through the active
 * effects in turn, so each effect sees the changes of those before it. The canvas lookup climbs
 * the parents and supplies the scale that PixelAdjustPoint snaps with.
 */
#include "Engine/UI/Graphic.h"

#include "Engine/GameObject.h"
#include "Engine/UI/BaseMeshEffect.h"

#include <cmath>

namespace Engine::UI {

std::shared_ptr<Canvas> Graphic::canvas() const
{
    for (auto at = transform(); at; at = at->parent()) {
        auto object = at->gameObject();
        if (auto found = object ? object->GetComponent<Canvas>() : nullptr) return found;
    }
    return nullptr;
}

void Graphic::Rebuild()
{
    VertexHelper vh;
    OnPopulateMesh(vh);
    if (auto object = gameObject()) {
        for (const auto& effect : object->GetComponents<BaseMeshEffect>())
            if (effect->isActiveAndEnabled()) effect->ModifyMesh(vh);
    }
    // Stored last: if an effect throws, the previous mesh stays.
    mesh_ = std::move(vh);
}

Vector2 Graphic::PixelAdjustPoint(Vector2 point) const
{
    auto root = canvas();
    if (!root || !root->pixelPerfect || root->scaleFactor <= 0) return point;
    const float k = root->scaleFactor;
    // With a scale factor of 2, 10.3 becomes 20.6, rounds to 21 and comes back as 10.5.
    return {std::round(point.x * k) / k, std::round(point.y * k) / k};
}

void Graphic::OnPopulateMesh(VertexHelper& vh)
{
    vh.Clear();
    auto placed = rectTransform();
    if (!placed) return;
    const Rect r = placed->rect();
    const Color32 c = Color32::From(color);
    vh.AddUIVertexQuad({UIVertex {{r.xMin(), r.yMin(), 0}, c, {0, 0}}, UIVertex {{r.xMin(), r.yMax(), 0}, c, {0, 1}},
        UIVertex {{r.xMax(), r.yMax(), 0}, c, {1, 1}}, UIVertex {{r.xMax(), r.yMin(), 0}, c, {1, 0}}});
}

} // namespace Engine::UI
