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
    texture->pixels_.assign(static_cast<size_t>(texture->width_) * static_cast<size_t>(texture->height_), Color());
    return texture;
}

Color RenderTexture::GetPixel(int32_t x, int32_t y) const
{
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return Color();
    return pixels_[static_cast<size_t>(y) * width_ + x];
}

void RenderTexture::Clear(Color color)
{
    std::fill(pixels_.begin(), pixels_.end(), color);
}

void RenderTexture::CopyFrom(const RenderTexture& source)
{
    if (source.width_ == 0 || source.height_ == 0) return;
    for (int32_t y = 0; y < height_; y++) {
        for (int32_t x = 0; x < width_; x++) {
            const int64_t sx = int64_t {x} * source.width_ / width_;
            const int64_t sy = int64_t {y} * source.height_ / height_;
            pixels_[static_cast<size_t>(y) * width_ + x] =
                source.GetPixel(static_cast<int32_t>(sx), static_cast<int32_t>(sy));
        }
    }
}

} // namespace Engine
