/*
 * Creates render textures and reads their single colour; Create differs from GetTemporary only in
 * handing the texture to Assets.
 */
#include "Engine/RenderTexture.h"

#include "Engine/Assets.h"

#include <algorithm>

namespace Engine {

std::shared_ptr<RenderTexture> RenderTexture::Create(int32_t width, int32_t height, int32_t depth)
{
    auto texture = GetTemporary(width, height, depth);
    Assets::Keep(texture);
    return texture;
}

std::shared_ptr<RenderTexture> RenderTexture::GetTemporary(int32_t width, int32_t height, int32_t depth)
{
    auto texture = std::make_shared<RenderTexture>();
    texture->width_ = std::max(width, 0);
    texture->height_ = std::max(height, 0);
    texture->depth_ = std::max(depth, 0);
    return texture;
}

// Every pixel inside holds the same colour, so the coordinates matter only for the bounds check; a
// zero-sized texture has no inside.
Color RenderTexture::GetPixel(int32_t x, int32_t y) const
{
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return Color();
    return color_;
}

} // namespace Engine
