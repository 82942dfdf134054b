#pragma once
// A texture image: a width, a height and its pixels, rows bottom up as the frame buffer holds them.

#include "Engine/Array.h"
#include "Engine/Texture.h"
#include "Engine/ValueTypes.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Engine {

class Texture2D : public Texture {
public:
    Texture2D() = default;
    // A new texture of that size, transparent black, kept by the engine until it is destroyed.
    static std::shared_ptr<Texture2D> Create(int32_t width, int32_t height);

    int32_t width() const { return width_; }
    int32_t height() const { return height_; }
    Color GetPixel(int32_t x, int32_t y) const;
    // Copies the frame buffer's pixels in `source` to this texture from (destX, destY); pixels
    // falling outside either are left out.
    void ReadPixels(Rect source, int32_t destX, int32_t destY);
    // Uploads the pixels; the stand-in has nothing to upload to.
    void Apply() { }
    // An image from a bundle, kept encoded as delivered: the stand-in decodes nothing.
    void SetEncodedImage(ByteArray data) { encoded_ = std::move(data); }
    const ByteArray& encodedImage() const { return encoded_; }

private:
    int32_t width_ = 0;
    int32_t height_ = 0;
    std::vector<Color> pixels_;
    ByteArray encoded_;
};

} // namespace Engine
