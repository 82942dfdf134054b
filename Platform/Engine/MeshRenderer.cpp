/*
 * Looks up the filter and its mesh on each call, so a replaced mesh or changed mesh bounds show
 * immediately.
 */
#include "Engine/MeshRenderer.h"

#include "Engine/GameObject.h"
#include "Engine/MeshFilter.h"

namespace Engine {

Bounds MeshRenderer::bounds() const
{
    const auto filter = GetComponent<MeshFilter>();
    if (!filter || !Alive(filter->sharedMesh())) return Renderer::bounds();
    return WorldBounds(filter->sharedMesh()->bounds);
}

} // namespace Engine
