/*
 * Holds pixels in one row-major array, with (x, y) at y * width + x, and fills it from the frame
 * buffer. Create fixes the size that GetPixel and ReadPixels check coordinates against before
 * indexing.
 */
#include "Engine/Texture2D.h"

#include "Engine/Assets.h"
#include "Engine/FrameBuffer.h"

#include <algorithm>

namespace Engine {

std::shared_ptr<Texture2D> Texture2D::Create(int32_t width, int32_t height)
{
    auto texture = std::make_shared<Texture2D>();
    // A negative size becomes 0, as it would otherwise turn into a huge count when cast to size_t.
    texture->width_ = std::max(width, 0);
    texture->height_ = std::max(height, 0);
    texture->pixels_.assign(static_cast<size_t>(texture->width_) * static_cast<size_t>(texture->height_), Color());
    Assets::Keep(texture);
    return texture;
}

Color Texture2D::GetPixel(int32_t x, int32_t y) const
{
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return Color();
    return pixels_[static_cast<size_t>(y) * width_ + x];
}

void Texture2D::ReadPixels(Rect source, int32_t destX, int32_t destY)
{
    // The casts drop fractions: a source x of 10.9 starts at column 10.
    const auto x0 = static_cast<int32_t>(source.x);
    const auto y0 = static_cast<int32_t>(source.y);
    const auto w = static_cast<int32_t>(source.width);
    const auto h = static_cast<int32_t>(source.height);
    for (int32_t dy = 0; dy < h; dy++) {
        for (int32_t dx = 0; dx < w; dx++) {
            const int32_t tx = destX + dx;
            const int32_t ty = destY + dy;
            // Four columns copied to destX 6 of a texture 8 wide fill only columns 6 and 7.
            if (tx < 0 || ty < 0 || tx >= width_ || ty >= height_) continue;
            pixels_[static_cast<size_t>(ty) * width_ + tx] = FrameBuffer::GetPixel(x0 + dx, y0 + dy);
        }
    }
}

} // namespace Engine
