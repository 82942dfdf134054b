#pragma once
// Draws a sprite.

#include "Engine/Material.h"
#include "Engine/Renderer.h"
#include "Engine/Sprite.h"

#include <memory>

namespace Engine {

class SpriteRenderer : public Renderer {
public:
    std::shared_ptr<Sprite> sprite;

    const std::shared_ptr<Material>& sharedMaterial() const { return sharedMaterial_; }
    void SetSharedMaterial(std::shared_ptr<Material> material)
    {
        sharedMaterial_ = std::move(material);
        material_.reset();
    }
    // The renderer's own instance of its shared material (of the default sprite material while
    // it has none), made at the first request.
    std::shared_ptr<Material> material()
    {
        if (!material_)
            material_ = sharedMaterial_ ? std::make_shared<Material>(*sharedMaterial_)
                                        : std::make_shared<Material>(std::make_shared<Shader>("Sprites-Default"));
        return material_;
    }

private:
    std::shared_ptr<Material> sharedMaterial_;
    std::shared_ptr<Material> material_;
};

} // namespace Engine
