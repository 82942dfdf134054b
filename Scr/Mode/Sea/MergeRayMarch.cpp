/*
 * Blits source to destination through all passes of the material (-1), or as a plain copy without
 * a live one.
 */
#include "Scr/Mode/Sea/MergeRayMarch.h"

#include "Engine/Graphics.h"

void MergeRayMarch::OnRenderImage(
    const std::shared_ptr<Engine::RenderTexture>& source, const std::shared_ptr<Engine::RenderTexture>& destination)
{
    if (Engine::Alive(material))
        Engine::Graphics::Blit(source, destination, material, -1);
    else
        Engine::Graphics::Blit(source, destination);
}
