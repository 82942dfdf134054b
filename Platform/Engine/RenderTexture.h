#pragma once
// A texture that cameras render into and blits copy between. The stand-in keeps its pixels as
// colours, rows bottom up; the rendering step clears them to a camera's background colour.

#include "Engine/Texture.h"
#include "Engine/ValueTypes.h"

#include <cstdint>
#include <memory>
#include <vector>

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

    Color GetPixel(int32_t x, int32_t y) const;
    void Clear(Color color);
    // Takes the other texture's image, scaled to this size by nearest pixel.
    void CopyFrom(const RenderTexture& source);

private:
    int32_t width_ = 0;
    int32_t height_ = 0;
    int32_t depth_ = 0;
    TextureWrapMode wrapMode_ = TextureWrapMode::Repeat;
    bool isPowerOfTwo_ = false;
    std::vector<Color> pixels_;
};

} // namespace Engine
