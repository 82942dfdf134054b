#pragma once
// A material: a shader with float and vector properties, set and read by property number.

#include "Engine/Object.h"
#include "Engine/Shader.h"
#include "Engine/ValueTypes.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <unordered_map>

namespace Engine {

class Material : public Object {
public:
    explicit Material(std::shared_ptr<Shader> shader);
    // A copy with its own properties, named as the engine names instances.
    explicit Material(const Material& source);

    const std::shared_ptr<Shader>& shader() const { return shader_; }

    void SetFloat(int32_t id, float value) { floats_[id] = value; }
    void SetFloat(std::string_view name, float value) { SetFloat(Shader::PropertyToID(name), value); }
    // None while the property has not been set.
    std::optional<float> GetFloat(std::string_view name) const;
    void SetVector(int32_t id, Vector4 value) { vectors_[id] = value; }
    void SetVector(std::string_view name, Vector4 value) { SetVector(Shader::PropertyToID(name), value); }
    std::optional<Vector4> GetVector(std::string_view name) const;

private:
    std::shared_ptr<Shader> shader_;
    std::unordered_map<int32_t, float> floats_;
    std::unordered_map<int32_t, Vector4> vectors_;
};

} // namespace Engine
