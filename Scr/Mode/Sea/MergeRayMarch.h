#pragma once
// A full-screen post effect on a camera: copies the rendered image to the target through its
// material, or unchanged without one.

#include "Engine/ImageEffect.h"
#include "Engine/Material.h"
#include "Engine/MonoBehaviour.h"
#include "Engine/RenderTexture.h"

#include <memory>

class MergeRayMarch : public Engine::MonoBehaviour, public Engine::ImageEffect {
public:
    void OnRenderImage(const std::shared_ptr<Engine::RenderTexture>& source,
        const std::shared_ptr<Engine::RenderTexture>& destination) override;

    std::shared_ptr<Engine::Material> material;
};
