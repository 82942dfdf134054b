#pragma once
// A font asset.

#include "Engine/Object.h"
#include "Engine/Delegate.h"

#include <cstdint>
#include <string>
#include <utility>

namespace Engine {

class Font : public Object {
public:
    // Called when the glyph texture of a font has been rebuilt.
    using TextureRebuiltCallback = Delegate<"Engine.Font.TextureRebuiltCallback", void()>;

    explicit Font(std::string name = {}, int32_t size = 0, bool isDynamic = true)
        : Object(std::move(name))
        , fontSize(size)
        , dynamic(isDynamic)
    {
    }

    // The size its glyphs were made at (0 for a dynamic font, which makes them at any size).
    int32_t fontSize = 0;
    bool dynamic = true;
};

} // namespace Engine
