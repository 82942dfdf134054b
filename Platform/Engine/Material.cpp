#include "Engine/Material.h"

namespace Engine {

Material::Material(std::shared_ptr<Shader> shader)
    : Object(shader ? shader->name() : std::string())
    , shader_(std::move(shader))
{
}

Material::Material(const Material& source)
    : Object(source.name() + " (Instance)")
    , shader_(source.shader_)
    , floats_(source.floats_)
    , vectors_(source.vectors_)
{
}

std::optional<float> Material::GetFloat(std::string_view name) const
{
    auto it = floats_.find(Shader::PropertyToID(name));
    return it == floats_.end() ? std::nullopt : std::optional<float>(it->second);
}

std::optional<Vector4> Material::GetVector(std::string_view name) const
{
    auto it = vectors_.find(Shader::PropertyToID(name));
    return it == vectors_.end() ? std::nullopt : std::optional<Vector4>(it->second);
}

} // namespace Engine
