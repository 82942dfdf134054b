/*
 * Keeps one pixel array and compares it with the screen size on each access. The public calls all
 * go through Current, so a resize takes effect at the next read or write.
 */
#include "Engine/FrameBuffer.h"

#include "Engine/Screen.h"

#include <algorithm>

namespace Engine {

namespace {

struct Buffer {
    int32_t width = 0;
    int32_t height = 0;
    std::vector<Color> pixels;
};

Buffer& Current()
{
    static Buffer buffer;
    // A negative screen size counts as zero, which leaves no pixels and makes Inside false for all
    // coordinates.
    const int32_t w = std::max(Screen::width(), 0);
    const int32_t h = std::max(Screen::height(), 0);
    if (buffer.width != w || buffer.height != h) {
        buffer.width = w;
        buffer.height = h;
        buffer.pixels.assign(static_cast<size_t>(w) * static_cast<size_t>(h), Color());
    }
    return buffer;
}

bool Inside(const Buffer& b, int32_t x, int32_t y)
{
    return x >= 0 && y >= 0 && x < b.width && y < b.height;
}

} // namespace

int32_t FrameBuffer::width()
{
    return Current().width;
}

int32_t FrameBuffer::height()
{
    return Current().height;
}

void FrameBuffer::SetPixel(int32_t x, int32_t y, Color color)
{
    Buffer& b = Current();
    // In a buffer 4 wide, x 1 and y 2 give index 2 * 4 + 1 = 9; converting y first keeps the
    // product in size_t.
    if (Inside(b, x, y)) b.pixels[static_cast<size_t>(y) * b.width + x] = color;
}

Color FrameBuffer::GetPixel(int32_t x, int32_t y)
{
    Buffer& b = Current();
    return Inside(b, x, y) ? b.pixels[static_cast<size_t>(y) * b.width + x] : Color();
}

void FrameBuffer::Clear(Color color)
{
    Buffer& b = Current();
    std::fill(b.pixels.begin(), b.pixels.end(), color);
}

void FrameBuffer::Reset()
{
    Buffer& b = Current();
    std::fill(b.pixels.begin(), b.pixels.end(), Color());
}

} // namespace Engine
