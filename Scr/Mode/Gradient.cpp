/*
 * Flattens the mesh into a triangle stream, recolours it six vertices at a time and puts it back,
 * so the vertices' earlier colours, alpha included, are replaced rather than blended.
 */
#include "Scr/Mode/Gradient.h"

#include <vector>

void Gradient::ModifyMesh(Engine::UI::VertexHelper& vh)
{
    if (!isActiveAndEnabled()) return;
    std::vector<Engine::UIVertex> list;
    list.reserve(static_cast<size_t>(vh.currentVertCount()));
    vh.GetUIVertexStream(list);
    const Engine::Color32 top = Engine::Color32::From(colorTop);
    const Engine::Color32 bottom = Engine::Color32::From(colorBottom);
    constexpr bool kTop[6] = {true, true, false, false, false, true};
    for (size_t group = 0; group + 6 <= list.size(); group += 6)
        for (size_t k = 0; k < 6; ++k)
            list[group + k].color = kTop[k] ? top : bottom;
    // The recoloured stream is added to the helper, so the old geometry has to go first.
    vh.Clear();
    vh.AddUIVertexTriangleStream(list);
}
