#pragma once
// A material: a shader and the values of its properties. Renderers share materials; a renderer's
// own instance is a copy made on first request (Renderer::material).

#include "Engine/MaterialProperties.h"
#include "Engine/Object.h"
#include "Engine/Shader.h"

#include <memory>
#include <string>

namespace Engine {

class Material : public Object, public MaterialProperties {
public:
    explicit Material(std::string name = {})
        : Object(std::move(name))
    {
    }
    // New materials are kept by the engine until they are destroyed.
    static std::shared_ptr<Material> Create(std::shared_ptr<Shader> shader);
    // A copy of the source's shader and values, under the same name.
    static std::shared_ptr<Material> Create(const Material& source);

    const std::shared_ptr<Shader>& shader() const { return shader_; }
    void SetShader(std::shared_ptr<Shader> shader) { shader_ = std::move(shader); }

private:
    std::shared_ptr<Shader> shader_;
};

} // namespace Engine
