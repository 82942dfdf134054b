#pragma once
// Shader property values keyed by property id, the storage that materials and property blocks
// share. Colours and vectors are one kind, as shaders see them: either setter answers either
// getter. A property never set reads as zero (a texture as none).

#include "Engine/Shader.h"
#include "Engine/Texture.h"
#include "Engine/ValueTypes.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string_view>
#include <variant>

namespace Engine {

class MaterialProperties {
public:
    void SetFloat(int32_t id, float value) { values_[id] = value; }
    void SetFloat(std::string_view name, float value) { SetFloat(Shader::PropertyToID(name), value); }
    float GetFloat(int32_t id) const;
    float GetFloat(std::string_view name) const { return GetFloat(Shader::PropertyToID(name)); }

    void SetVector(int32_t id, Vector4 value) { values_[id] = value; }
    void SetVector(std::string_view name, Vector4 value) { SetVector(Shader::PropertyToID(name), value); }
    Vector4 GetVector(int32_t id) const;
    Vector4 GetVector(std::string_view name) const { return GetVector(Shader::PropertyToID(name)); }

    void SetColor(int32_t id, Color value) { SetVector(id, {value.r, value.g, value.b, value.a}); }
    void SetColor(std::string_view name, Color value) { SetColor(Shader::PropertyToID(name), value); }
    Color GetColor(int32_t id) const;
    Color GetColor(std::string_view name) const { return GetColor(Shader::PropertyToID(name)); }

    void SetMatrix(int32_t id, const Matrix4x4& value) { values_[id] = value; }
    void SetMatrix(std::string_view name, const Matrix4x4& value) { SetMatrix(Shader::PropertyToID(name), value); }
    Matrix4x4 GetMatrix(int32_t id) const;
    Matrix4x4 GetMatrix(std::string_view name) const { return GetMatrix(Shader::PropertyToID(name)); }

    // None unsets the texture; a destroyed texture reads as none.
    void SetTexture(int32_t id, std::shared_ptr<Texture> value) { values_[id] = std::move(value); }
    void SetTexture(std::string_view name, std::shared_ptr<Texture> value)
    {
        SetTexture(Shader::PropertyToID(name), std::move(value));
    }
    std::shared_ptr<Texture> GetTexture(int32_t id) const;
    std::shared_ptr<Texture> GetTexture(std::string_view name) const { return GetTexture(Shader::PropertyToID(name)); }

    bool HasProperty(int32_t id) const { return values_.contains(id); }
    bool HasProperty(std::string_view name) const { return HasProperty(Shader::PropertyToID(name)); }
    bool isEmpty() const { return values_.empty(); }
    void Clear() { values_.clear(); }

private:
    using Value = std::variant<float, Vector4, Matrix4x4, std::shared_ptr<Texture>>;

    template <class T>
    T Read(int32_t id) const
    {
        const auto found = values_.find(id);
        if (found == values_.end()) return T {};
        const T* value = std::get_if<T>(&found->second);
        return value ? *value : T {};
    }

    std::map<int32_t, Value> values_;
};

} // namespace Engine
