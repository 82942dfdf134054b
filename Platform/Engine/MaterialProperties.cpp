/*
 * Typed reads from one variant map; an id that holds another kind reads as zero, so GetVector
 * after SetFloat gives (0, 0, 0, 0).
 */
#include "Engine/MaterialProperties.h"

namespace Engine {

float MaterialProperties::GetFloat(int32_t id) const
{
    return Read<float>(id);
}

Vector4 MaterialProperties::GetVector(int32_t id) const
{
    return Read<Vector4>(id);
}

Color MaterialProperties::GetColor(int32_t id) const
{
    const Vector4 v = GetVector(id);
    return {v.x, v.y, v.z, v.w};
}

Matrix4x4 MaterialProperties::GetMatrix(int32_t id) const
{
    return Read<Matrix4x4>(id);
}

std::shared_ptr<Texture> MaterialProperties::GetTexture(int32_t id) const
{
    auto texture = Read<std::shared_ptr<Texture>>(id);
    // The entry itself stays, so HasProperty remains true for a destroyed texture.
    return Alive(texture) ? texture : nullptr;
}

} // namespace Engine
