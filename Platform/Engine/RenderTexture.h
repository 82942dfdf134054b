#pragma once
// A texture that cameras render into and blits copy between. The stand-in draws no geometry: its
// image is the one colour a camera clears it to, so even screen-sized targets cost nothing.

#include "Engine/Texture.h"
#include "Engine/ValueTypes.h"

#include <cstdint>
#include <memory>

namespace Engine {

enum class TextureWrapMode : int32_t { Repeat = 0, Clamp = 1, Mirror = 2, MirrorOnce = 3 };

class RenderTexture : public Texture {
public:
    RenderTexture() = default;
    // A new texture of that size (negative sizes are 0) with a depth buffer of `depth` bits,
    // kept by the engine until it is destroyed.
    static std::shared_ptr<RenderTexture> Create(int32_t width, int32_t height, int32_t depth);
    // The same, held only by its users: for images that live for one step of the rendering.
    static std::shared_ptr<RenderTexture> GetTemporary(int32_t width, int32_t height, int32_t depth);

    int32_t width() const { return width_; }
    int32_t height() const { return height_; }
    int32_t depth() const { return depth_; }
    TextureWrapMode wrapMode() const { return wrapMode_; }
    void SetWrapMode(TextureWrapMode mode) { wrapMode_ = mode; }
    bool isPowerOfTwo() const { return isPowerOfTwo_; }
    void SetIsPowerOfTwo(bool value) { isPowerOfTwo_ = value; }

    // Transparent black outside the texture.
    Color GetPixel(int32_t x, int32_t y) const;
    void Clear(Color color) { color_ = color; }
    // Takes the other texture's image, scaled to this size.
    void CopyFrom(const RenderTexture& source) { color_ = source.color_; }

private:
    int32_t width_ = 0;
    int32_t height_ = 0;
    int32_t depth_ = 0;
    TextureWrapMode wrapMode_ = TextureWrapMode::Repeat;
    bool isPowerOfTwo_ = false;
    Color color_;
};

} // namespace Engine
