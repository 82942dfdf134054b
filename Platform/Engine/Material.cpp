/*
 * Builds materials and registers each with Assets before returning it. A copy has its own property
 * map but shares the source's shader and textures.
 */
#include "Engine/Material.h"

#include "Engine/Assets.h"

namespace Engine {

std::shared_ptr<Material> Material::Create(std::shared_ptr<Shader> shader)
{
    // Named after its shader, or left unnamed without one.
    auto material = std::make_shared<Material>(shader ? shader->name() : std::string());
    material->shader_ = std::move(shader);
    Assets::Keep(material);
    return material;
}

std::shared_ptr<Material> Material::Create(const Material& source)
{
    auto material = std::make_shared<Material>(source.name());
    material->shader_ = source.shader_;
    static_cast<MaterialProperties&>(*material) = source;
    Assets::Keep(material);
    return material;
}

} // namespace Engine
